#include "part/upravy.h"

namespace upravy {

using dxf_diery::Vysledok;

Historia::Historia(const Vysledok &r)
{
    stack_.push_back(r);
}

void Historia::zapis(const Vysledok &r)
{
    stack_.erase(stack_.begin() + i_ + 1, stack_.end());
    stack_.push_back(r);
    if (int(stack_.size()) > MAX_STAVOV) {
        stack_.pop_front();
        orezana_ = true;
    }
    i_ = int(stack_.size()) - 1;
}

std::optional<Vysledok> Historia::spat()
{
    if (i_ == 0)
        return std::nullopt;
    --i_;
    return stack_[std::size_t(i_)];
}

std::optional<Vysledok> Historia::vpred()
{
    if (i_ + 1 >= int(stack_.size()))
        return std::nullopt;
    ++i_;
    return stack_[std::size_t(i_)];
}

bool Historia::zmenene() const
{
    return i_ > 0 || orezana_;
}

void Historia::nastav_akost(const QString &akost)
{
    for (Vysledok &s : stack_)
        s.akost = akost;
}

} // namespace upravy
