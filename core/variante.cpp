/*
 * Reads a value that may be unset, a number or text. The equals method relies on numeric: unset
 * equals 0, while blank or non-numeric text equals no number.
 */
#include "core/variante.h"

#include <cmath>

QString Variante::toText() const
{
    switch (kind_) {
    case Kind::Unset:
        return QString();
    case Kind::Text:
        return text_;
    case Kind::Number:
        // Whole numbers print without a fraction, 3.0 as "3", the form ConfLoad compares a saved
        // style with.
        if (std::floor(num_) == num_ && std::fabs(num_) < 1e15)
            return QString::number(static_cast<long long>(num_));
        return QString::number(num_, 'g', 15);
    }
    return QString();
}

std::optional<double> Variante::numeric() const
{
    switch (kind_) {
    case Kind::Unset:
        return 0.0;
    case Kind::Number:
        return num_;
    case Kind::Text: {
        bool ok = false;
        const double v = text_.trimmed().toDouble(&ok);
        if (ok && !text_.trimmed().isEmpty())
            return v;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

int Variante::toInt() const
{
    // Halves round away from zero, so 2.5 gives 3.
    return static_cast<int>(std::lround(toNumber()));
}

bool Variante::equals(int n) const
{
    const auto v = numeric();
    return v && *v == static_cast<double>(n);
}
