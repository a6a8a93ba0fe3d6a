#pragma once
// Helpers of the foundation tests: one application object per test program
// and a settings store of the test's own.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace test_ui {

inline QApplication &app()
{
    static int argc = 1;
    static char meno[] = "ui_tests";
    static char *argv[] = {meno, nullptr};
    static QApplication a(argc, argv);
    return a;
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
