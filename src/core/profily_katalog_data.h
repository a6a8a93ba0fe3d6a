#pragma once
// The compiled-in catalogue of sections outside the standard table, generated
// into profily_katalog_data.cpp by scripts/gen_profile_tables.py.
#include <span>

namespace profily_katalog_data {

struct KatalogDat
{
    const char *kluc = ""; // name in capitals without spaces, e.g. "UB254X146X31"
    const char *kod = "";  // DSTV code "I" or "U"
    double h = 0.0;
    double b = 0.0;
    double tw = 0.0;
    double tf = 0.0;
};

std::span<const KatalogDat> FREECAD();

} // namespace profily_katalog_data
