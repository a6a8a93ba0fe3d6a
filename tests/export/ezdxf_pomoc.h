#pragma once
// Runs python3-ezdxf (an independent DXF reader) on written plate files:
// its reading, its audit and what it read, one JSON object per file.
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

namespace ezdxf_pomoc {

struct Vysledok
{
    int kod = -1; // 0 clean, 1 audit errors, 2 unreadable, 3 no ezdxf
    std::vector<QJsonObject> subory;
    QString vystup;
};

inline Vysledok citaj(const QStringList &cesty)
{
    Vysledok v;
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) {
        v.kod = 3;
        return v;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(ZV_TEST_DIR "/ezdxf_plechy.py")} + cesty);
    if (!p.waitForFinished(300000)) {
        v.vystup = QStringLiteral("timeout");
        return v;
    }
    v.kod = p.exitCode();
    const QByteArray out = p.readAllStandardOutput();
    v.vystup = QString::fromUtf8(out + p.readAllStandardError());
    for (const QByteArray &riadok : out.split('\n'))
        if (!riadok.trimmed().isEmpty())
            v.subory.push_back(QJsonDocument::fromJson(riadok).object());
    return v;
}

} // namespace ezdxf_pomoc

// Reads the files with ezdxf and expects them readable and clean of audit
// errors; skips the test when Debian's python3 has no ezdxf.
#define EZDXF_CITAJ(var, cesty)                                                                              \
    const ezdxf_pomoc::Vysledok var = ezdxf_pomoc::citaj(cesty);                                             \
    if (var.kod == 3)                                                                                        \
        GTEST_SKIP() << "/usr/bin/python3 has no ezdxf";                                                     \
    ASSERT_EQ(var.kod, 0) << var.vystup.toStdString();                                                       \
    ASSERT_EQ(var.subory.size(), std::size_t((cesty).size()))
