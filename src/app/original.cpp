#include "app/original.h"

#include "loading/dxf_diely.h"

namespace app {

Original::Original(const QString &path_) : path(path_), zdroj(path_), dokument(dxf_diely::nacitaj(path_)) {}

} // namespace app
