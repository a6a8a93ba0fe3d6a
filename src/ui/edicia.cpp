#include "ui/edicia.h"

#include <mutex>

#ifndef ZOLVIRT_EDICIA
#define ZOLVIRT_EDICIA "predaj"
#endif

namespace edicia {

namespace {
std::mutex g_mutex;
std::optional<QString> g_nahrada;
} // namespace

QString EDICIA()
{
    std::lock_guard l(g_mutex);
    return g_nahrada ? *g_nahrada : QStringLiteral(ZOLVIRT_EDICIA);
}

bool je_beta()
{
    return EDICIA() == BETA;
}

bool je_predaj()
{
    return !je_beta();
}

QString edicia()
{
    return je_beta() ? BETA : PREDAJ;
}

bool dwg_povolene()
{
    return je_beta();
}

bool ota_povolena()
{
    return je_predaj();
}

QStringList pripony_vykresov()
{
    if (dwg_povolene())
        return {QStringLiteral(".dxf"), QStringLiteral(".dwg")};
    return {QStringLiteral(".dxf")};
}

PrepniEdiciu::PrepniEdiciu(const QString &text)
{
    std::lock_guard l(g_mutex);
    predtym_ = g_nahrada;
    g_nahrada = text;
}

PrepniEdiciu::~PrepniEdiciu()
{
    std::lock_guard l(g_mutex);
    g_nahrada = predtym_;
}

} // namespace edicia
