// The lines a pupil reads about a goal condition that the board does not meet.
#include "verify/goal_check.h"
#include "verify/goal_words.h"
#include "verify/places.h"

namespace kuzbrik {
namespace {

// "должен/должна/должно быть", agreeing with the gender of the kind's noun.
std::string_view mustBe(Gender gender) {
    switch (gender) {
    case Gender::Masculine:
        return "должен быть";
    case Gender::Feminine:
        return "должна быть";
    case Gender::Neuter:
        break;
    }
    return "должно быть";
}

// "серый кубик или стена"
std::string cellKindsText(const std::vector<CellKind>& kinds) {
    std::string text;
    for (const CellKind kind : kinds) {
        text += (text.empty() ? "" : " или ") + std::string(kindNames(kind).inCell);
    }
    return text;
}

// "3 серых кубика или стены": the count's form of every kind.
std::string countedKindsText(const std::vector<CellKind>& kinds, int count) {
    std::string text;
    for (const CellKind kind : kinds) {
        text += (text.empty() ? "" : " или ") + std::string(countForm(kindNames(kind), count));
    }
    return text;
}

std::string countText(const Condition& condition) {
    const std::string where = areaName(condition.area);
    // A count of zero is worded with the form for 5, the genitive plural: "не должно быть зелёных
    // кубиков".
    if (condition.count == 0) {
        return where + " не должно быть " + countedKindsText(condition.kinds, 5);
    }
    const KindNames& first = kindNames(condition.kinds.front());
    // Only the first kind decides agreement. When its form for the count is its singular form (1,
    // 21), the verb takes that kind's gender, e.g. "должен быть ровно 1 зелёный кубик". Otherwise
    // the neuter is used, e.g. "должно быть ровно 3 зелёных кубика".
    const bool one = countForm(first, condition.count) == first.one;
    const std::string_view verb = one ? mustBe(first.gender) : "должно быть";
    return where + " " + std::string(verb) + " ровно " + std::to_string(condition.count) + " " +
           countedKindsText(condition.kinds, condition.count);
}

std::string wordText(const Condition& condition) {
    std::string word;
    for (const std::string& letter : condition.letters) {
        word += letter;
    }
    return "Кубики с буквами должны сложить слово " + word + " от клетки " + placeName(condition.place) +
           " вправо";
}

} // namespace

// Where the cells are counted: "В ряду 3", "В столбце h", "На поле", "На клетках от b1 до h8".
std::string areaName(const Area& area) {
    switch (area.shape) {
    case AreaShape::Row:
        return "В ряду " + std::to_string(rowLabel(area.from.y));
    case AreaShape::Column:
        return "В столбце " + columnName(area.from.x);
    case AreaShape::Rectangle:
        // With rows counted from the top, to.y is the lower row, so the corners are named from
        // bottom-left to top-right, e.g. "от b1 до h8".
        return "На клетках от " + placeName({area.from.x, area.to.y}) + " до " +
               placeName({area.to.x, area.from.y});
    case AreaShape::Board:
        break;
    }
    return "На поле";
}

std::string conditionText(const Condition& condition) {
    switch (condition.type) {
    case ConditionType::ExecutorAt:
        return "Кузябрик должен стоять на клетке " + placeName(condition.place);
    case ConditionType::ExecutorAtStart:
        return "Кузябрик должен вернуться на клетку, с которой начал";
    case ConditionType::CellHolds: {
        // Gender comes from the first kind only, so "серый кубик или стена" takes "должен быть".
        const Gender gender = kindNames(condition.kinds.front()).gender;
        return "На клетке " + placeName(condition.place) + " " + std::string(mustBe(gender)) + " " +
               cellKindsText(condition.kinds);
    }
    case ConditionType::AreaCount:
        return countText(condition);
    case ConditionType::Word:
        return wordText(condition);
    }
    return {};
}

} // namespace kuzbrik
