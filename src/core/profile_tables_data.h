#pragma once
// The compiled-in standard section table. The rows live in the generated
// profile_tables_data.cpp (scripts/gen_profile_tables.py); read them through
// profile_tables, which also answers a build without the table.
#include <optional>
#include <span>

namespace profile_tables_data {

// One row, columns in the order of profile_tables::Profil; texts are UTF-8.
struct RiadokDat
{
    const char *series = "";
    const char *designation = "";
    const char *norma = "";
    double h = 0.0;
    double b = 0.0;
    std::optional<double> tw;
    std::optional<double> tf;
    std::optional<double> r1;
    std::optional<double> r2;
    std::optional<double> A_cm2;
    std::optional<double> kg_m;
    // Every look-up key of the row, separated by line ends, made by the generator
    // with the rules of profile_tables::kluc(); none for rows made elsewhere.
    const char *kluce = nullptr;
};

// All rows in table order.
std::span<const RiadokDat> RIADKY();

} // namespace profile_tables_data
