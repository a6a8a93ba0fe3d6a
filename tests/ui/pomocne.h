#pragma once
// Helpers of the foundation tests: one application object per test program
// and a settings store of the test's own.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace test_ui {

// The application object that the test program's main() made.
inline QApplication &app()
{
    return *qApp;
}

// While it lives, nastavenia() is an empty INI file of this test.
class VlastneNastavenia
{
public:
    VlastneNastavenia()
        : predtym_(qgetenv("ZOLVIRT_NASTAVENIA")), cesta_(dir_.filePath(QStringLiteral("nastavenia.ini")))
    {
        qputenv("ZOLVIRT_NASTAVENIA", cesta_.toLocal8Bit());
    }
    ~VlastneNastavenia()
    {
        if (predtym_.isEmpty())
            qunsetenv("ZOLVIRT_NASTAVENIA");
        else
            qputenv("ZOLVIRT_NASTAVENIA", predtym_);
    }
    const QString &cesta() const { return cesta_; }

private:
    QTemporaryDir dir_;
    QByteArray predtym_;
    QString cesta_;
};

} // namespace test_ui
