#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/number_text.h"
#include "ui/qtcore/calculation_file_json.h"

// How a calculation file's sections are read: keys of texts and numbers, the words of a wrong value, and the reader
// that stops at the first value of a wrong type.
namespace tensora::JsonSections {

template <typename Section>
struct TextKey {
    QLatin1StringView name;
    std::string Section::*member;
};

template <typename Number>
struct NumberKey {
    QLatin1StringView name;
    Number member;
};

// The end of the sentence as the core words it: "неверное значение <key>: ожидается <what>".
inline FileProblem Wrong(const QString& fileName, const QString& problem) {
    return {QCoreApplication::translate("CalculationFile", "В файле «%1» %2.").arg(fileName, problem)};
}

inline FileProblem BadValue(const QString& fileName, const QString& key, const QString& expected) {
    return Wrong(fileName,
                 QCoreApplication::translate("CalculationFile", "неверное значение %1: %2").arg(key, expected));
}

inline QString IntegerExpected(std::int64_t lowest, std::int64_t highest) {
    return QCoreApplication::translate("CalculationFile", "ожидается целое число от %1 до %2")
        .arg(QString::fromStdString(NumberText::WriteInteger(lowest)),
             QString::fromStdString(NumberText::WriteInteger(highest)));
}

// A JSON number that is whole and within std::int32_t; JSON has no NaN, but the parser may give an infinity.
inline std::optional<std::int32_t> Int32(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    constexpr auto lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr auto highest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (!(number >= lowest && number <= highest) || std::trunc(number) != number) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

// Reads the sections of a file's top level into a calculation that already holds the defaults; the first value
// of a wrong type ends the reading with its problem.
class SectionReader {
public:
    SectionReader(const QJsonObject& root, const QString& fileName) : m_root(root), m_fileName(fileName) {}

    const std::optional<FileProblem>& Problem() const { return m_problem; }

    // The section's object; nothing when it is missing or not an object (the problem is kept).
    std::optional<QJsonObject> Object(QLatin1StringView name) {
        if (m_problem) return std::nullopt;
        const QJsonValue value = m_root.value(name);
        if (value.isUndefined()) return std::nullopt;
        if (!value.isObject()) {
            Fail(name, QCoreApplication::translate("CalculationFile", "ожидается объект"));
            return std::nullopt;
        }
        return value.toObject();
    }

    template <typename Section, std::size_t N>
    void ReadTexts(QLatin1StringView section, const std::array<TextKey<Section>, N>& keys, Section& into) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        for (const TextKey<Section>& key : keys) {
            const QJsonValue value = object->value(key.name);
            if (value.isUndefined()) continue;
            if (!value.isString())
                return Fail(section, key.name, QCoreApplication::translate("CalculationFile", "ожидается строка"));
            into.*key.member = value.toString().toStdString();
        }
    }

    // The view's origin takes any std::int32_t; the display's digits are checked by the core, with the same
    // words for a number beyond std::int32_t.
    template <typename Section, std::size_t N>
    void ReadIntegers(QLatin1StringView section, const std::array<NumberKey<std::int32_t Section::*>, N>& keys,
                      Section& into, const QString& expected) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        for (const auto& key : keys) {
            const QJsonValue value = object->value(key.name);
            if (value.isUndefined()) continue;
            const std::optional<std::int32_t> number = Int32(value);
            if (!number) return Fail(section, key.name, expected);
            into.*key.member = *number;
        }
    }

    void ReadFlag(QLatin1StringView section, QLatin1StringView key, bool& into) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        const QJsonValue value = object->value(key);
        if (value.isUndefined()) return;
        if (!value.isBool())
            return Fail(section, key, QCoreApplication::translate("CalculationFile", "ожидается true или false"));
        into = value.toBool();
    }

    // A text of the section kept in an optional member: none while the file has none.
    void ReadOptionalText(QLatin1StringView section, QLatin1StringView key, std::optional<std::string>& into) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        const QJsonValue value = object->value(key);
        if (value.isUndefined()) return;
        if (!value.isString())
            return Fail(section, key, QCoreApplication::translate("CalculationFile", "ожидается строка"));
        into = value.toString().toStdString();
    }

    // Three strings, as a normal's cosines or a rosette's gauges.
    void ReadThreeTexts(QLatin1StringView section, QLatin1StringView key, std::array<std::string, 3>& into) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        const QJsonValue value = object->value(key);
        if (value.isUndefined()) return;
        const QJsonArray texts = value.toArray();
        const bool threeTexts =
            value.isArray() && texts.size() == 3 &&
            std::all_of(texts.begin(), texts.end(), [](const QJsonValue& text) { return text.isString(); });
        if (!threeTexts) {
            return Fail(section, key, QCoreApplication::translate("CalculationFile", "ожидается массив из трёх строк"));
        }
        for (qsizetype i = 0; i < 3; ++i) into[static_cast<std::size_t>(i)] = texts.at(i).toString().toStdString();
    }

    // One of the names a value may have.
    template <typename Value, std::size_t N>
    void ReadNamed(QLatin1StringView section, QLatin1StringView key,
                   const std::array<std::pair<Value, QLatin1StringView>, N>& names, Value& into,
                   const QString& expected) {
        const std::optional<QJsonObject> object = Object(section);
        if (!object) return;
        const QJsonValue value = object->value(key);
        if (value.isUndefined()) return;
        for (const auto& [named, name] : names) {
            if (value.isString() && value.toString() == name) {
                into = named;
                return;
            }
        }
        Fail(section, key, expected);
    }

    // Whether the file has the top-level key, and no problem was met before it.
    bool Has(QLatin1StringView name) const { return !m_problem && !m_root.value(name).isUndefined(); }

private:
    void Fail(QLatin1StringView key, const QString& expected) { m_problem = BadValue(m_fileName, key, expected); }
    void Fail(QLatin1StringView section, QLatin1StringView key, const QString& expected) {
        m_problem = BadValue(m_fileName, section + QLatin1Char('.') + key, expected);
    }

    const QJsonObject& m_root;
    const QString& m_fileName;
    std::optional<FileProblem> m_problem;
};

}  // namespace tensora::JsonSections
