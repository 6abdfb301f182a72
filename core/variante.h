#pragma once
// A settings value that is either unset, a number, or the text of one.
// The settings window stores its boxes' texts as typed; the game stores numbers.
// Both must print and compare the same way, so they share this small type.

#include <QString>
#include <optional>

class Variante {
public:
    Variante() = default;
    Variante(double n) : kind_(Kind::Number), num_(n) {}
    Variante(int n) : kind_(Kind::Number), num_(n) {}
    Variante(const QString& s) : kind_(Kind::Text), text_(s) {}
    Variante(const char* s) : kind_(Kind::Text), text_(QString::fromUtf8(s)) {}

    bool isUnset() const { return kind_ == Kind::Unset; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isNumber() const { return kind_ == Kind::Number; }

    // The value written out: a number in decimal digits, a text as it stands,
    // an unset value as empty text.
    QString toText() const;

    // The numeric value when the value is a number or a text that reads wholly
    // as one (surrounding spaces allowed); unset counts as 0.
    std::optional<double> numeric() const;

    // The numeric value for arithmetic and tests: unset and non-numeric text count as 0.
    double toNumber() const { return numeric().value_or(0.0); }
    int toInt() const;

    // Equal to the whole number n (a numeric text counts as its number).
    bool equals(int n) const;

    bool operator==(const Variante& o) const = default;

private:
    enum class Kind { Unset, Number, Text };
    Kind kind_ = Kind::Unset;
    double num_ = 0;
    QString text_;
};
