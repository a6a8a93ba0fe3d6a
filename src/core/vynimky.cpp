#include "core/vynimky.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace vynimky {

QString typ(const std::exception &e)
{
    int stav = 0;
    std::unique_ptr<char, void (*)(void *)> meno(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &stav), std::free);
    return QString::fromUtf8(stav == 0 && meno ? meno.get() : typeid(e).name());
}

QString kratky_typ(const std::exception &e)
{
    const QString t = typ(e);
    const qsizetype i = t.lastIndexOf(QLatin1String("::"));
    return i < 0 ? t : t.mid(i + 2);
}

} // namespace vynimky
