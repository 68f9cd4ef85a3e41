#include "EquationInfo.h"

#include "model/Variable.h"

#include <QtGlobal>

namespace {

// Pieces around the translated texts that stay the same in every language.
const char separator[] = "&nbsp;";
const char highlightOpen[] = "<font color=\"red\"><b>";
const char highlightClose[] = "</b></font>";
const char introClose[] = "</b></font>. </p><br>";
const char introEnd[] = "<br>";

const char introStart[] =
    QT_TRANSLATE_NOOP("EquationInfo", "<p>The above equation is to be solved for the variable ");
const char introChoose[] = QT_TRANSLATE_NOOP(
    "EquationInfo",
    "Choose the (only) correct answer for the given equation from the available buttons.</p>");
const char thatsWrong[] = QT_TRANSLATE_NOOP("EquationInfo", "<p>That's wrong.</p>");

enum class Rule { A, B, C, D, E, F, G };

struct MistakeTexts {
    const char *first;
    const char *second;
    Rule rule;
};

// First paragraph, second paragraph and rule of every mistake kind, indexed by kind - 1.
const MistakeTexts mistakeTexts[] = {
    // 1 ADD_INVERSE
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving an <b>addition</b>, the term without our variable %1 has "
                       "been <b>added</b> on the opposite side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>An addition can be solved by <b>subtracting</b> the term in question on both sides of "
         "the equals sign. As a result, the term falls away on the original side. Hence, it has to "
         "be subducted on the 'target' side, not added up.</p>"),
     Rule::A},
    // 2 MUL_INVERSE
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving a <b>multiplication</b>, the term without our variable %1 "
                       "has been <b>multiplied</b> on the opposite side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>A multiplication can be solved by <b>dividing</b> both sides of the equals sign by "
         "the term in question. As a result, the term falls away on the original side. Hence, the "
         "'target' side has to be divided by it, not multiplied.</p>"),
     Rule::B},
    // 3 SUB_INVERSE
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving a <b>subtraction</b>, the relevant term (the subtrahend, "
                       "the right part of the subtraction) has been <b>subducted</b> on the "
                       "opposite side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>A subtraction can be solved by <b>adding</b> the term in question to both sides of "
         "the equals sign. As a result, the term falls away on the original side. Hence, it has to "
         "be added to the 'target' side, not subtracted from it.</p>"),
     Rule::B},
    // 4 DIV_INVERSE
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving a <b>division</b>, the opposite side of the equation has "
                       "been <b>divided</b> by the relevant term (the divisor).</b></p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>A division can be solved by <b>multiplying</b> both sides of the equals sign with the "
         "divisor (which is the lower part of a fraction). As a result, the term falls away on the "
         "original side. Hence, it has to be multiplied to the 'target' side.</p>"),
     Rule::B},
    // 5 SQU_INVERSE
    {QT_TRANSLATE_NOOP("EquationInfo", "<p>When solving a <b>square</b>, the other side of the "
                                       "equation has been <b>squared</b>.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>A square can be solved by taking the <b>square root</b> on both sides "
                       "of the equals sign. As a result, the square falls away on the original "
                       "side, the 'target' will be in a square root.</p>"),
     Rule::B},
    // 6 SQT_INVERSE
    {QT_TRANSLATE_NOOP("EquationInfo", "<p>When solving a <b>square root</b>, we have taken the "
                                       "square root of the equation's opposite side.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>A square root can be solved by taking the <b>square</b> on both sides "
                       "of the equals sign. As a result, the square root falls away on the "
                       "original side, the 'target' will be squared.</p>"),
     Rule::B},
    // 7 SUB_INVERSE_THE_REMAINING
    {QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>subtraction</b>, we have moved the minuend (left part of a "
         "subtraction) to the opposite side of the equation. Our variable %1 is in the subtrahend, "
         "that' ok. But we've just ignored the fact, that the remaining term was subtracted, not "
         "added - so the remaining subtrahend is lacking the '-'.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>In order to avoid mistakes like this one, you should "
                                       "prefer moving the subtrahend to the other side.</p>"),
     Rule::C},
    // 8 DIV_INVERSE_THE_REMAINING
    {QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>division</b>, we have moved the numerator (upper part of a fraction) "
         "to the opposite side of the equation. Our variable %1 is in the divisor (lower part), so "
         "that seems to make sense. But we've just ignored the fact, that the remaining term is "
         "still a divisor, the numerator now being '1'. The remaining term still has to be written "
         "beneath a fraction line.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>In order to avoid mistakes like this one, you should "
                                       "prefer moving the divisor to the other side.</p>"),
     Rule::D},
    // 9 ADD_CROSSCHANGE_OPERATOR
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>addition</b>, we have moved the summand, that did not "
                       "contain our variable %1 to the opposite side of the equation. But instead "
                       "of subtracting it there, it appears as a divisor.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>The inverse operator for addition is subtraction.</p>"),
     Rule::E},
    // 10 MUL_CROSSCHANGE_OPERATOR
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>multiplication</b>, we have moved the factor, that did "
                       "not contain our variable %1 to the opposite side of the equation. But "
                       "instead of dividing that side by it, we have subtracted it.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>The inverse operator for multiplication is division.</p>"),
     Rule::E},
    // 11 SUB_CROSSCHANGE_OPERATOR
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>subtraction</b>, we have moved the minuend (left part "
                       "of a subtraction) to the opposite side of the equation. But instead of "
                       "adding it there, we've multiplied that side by it.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>The inverse operator for subtraction is addition.</p>"),
     Rule::E},
    // 12 DIV_CROSSCHANGE_OPERATOR
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>division</b>, we have moved the divisor (lower part of "
                       "a fraction) to the opposite side of the equation. But instead of "
                       "multiplying by it, we've added it there.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>The inverse operator for division is multiplication.</p>"),
     Rule::E},
    // 13 ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER
    {QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>addition</b> that contains a multiplication, we have moved one "
         "factor of the latter to the opposite side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>We have to solve the addition first, because the product has stronger "
                       "links and has to be seen as one summand in the ('outer') sum.</p>"),
     Rule::F},
    // 14 SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER
    {QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>subtraction</b> that contains a multiplication, we have moved one "
         "factor of the latter to the opposite side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>We have to solve the subtraction first, because the product has stronger links and "
         "has to be seen as one part of the ('outer') subtraction.</p>"),
     Rule::F},
    // 15 ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER
    {QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>addition</b> that contains a division, we have moved the divisor "
         "(lower part of a fraction) to the opposite side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>We have to solve the addition first, because the division has stronger "
                       "links and has to be seen as one summand in the ('outer') sum.</p>"),
     Rule::F},
    // 16 SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER
    {QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>subtraction</b> that contains a division, we have moved the divisor "
         "(lower part of a fraction) to the opposite side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>We have to solve the subtraction first, because the division has stronger links and "
         "has to be seen as one part of the ('outer') subtraction.</p>"),
     Rule::F},
    // 17 ADD_IN_MUL_DISTRIBUTIVE_LAW
    {QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>multiplication</b> that contains an addition, we have moved a part "
         "of the addition to the opposite side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>We have to solve the multiplication first, because it "
                                       "contains the addition as one factor (in brackets).</p>"),
     Rule::G},
    // 18 ADD_IN_DIV_DISTRIBUTIVE_LAW
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>division</b> that contains an addition, we have moved "
                       "a part of the addition to the opposite side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>We have to solve the division first, because it contains the addition "
                       "as just one part (above or beneath the fraction line).</p>"),
     Rule::G},
    // 19 SUB_IN_MUL_DISTRIBUTIVE_LAW
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>multiplication</b> that contains a subtraction, we "
                       "have moved the subtrahend (right part of the subtraction) to the opposite "
                       "side of the equation.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>We have to solve the multiplication first, because it "
                                       "contains the subtraction as one factor (in brackets).</p>"),
     Rule::G},
    // 20 SUB_IN_DIV_DISTRIBUTIVE_LAW
    {QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>division</b> that contains a subtraction, we have "
                       "moved the subtrahend (right part of the subtraction) to the opposite side "
                       "of the equation.</b></p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>We have to solve the division first, because it contains the "
                       "subtraction as just one part (above or beneath the fraction line).</p>"),
     Rule::G},
};

const char *const ruleTexts[] = {
    // A
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, we have to apply the inverse operator to "
                                      "move a term onto the other side.</u></p>"),
    // B
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, we have to apply the inverse operator to "
                                      "move a term to the other side.</u></p>"),
    // C
    QT_TRANSLATE_NOOP("EquationInfo",
                      "<p><u>As a rule, we have to apply the inverse operator to move a term to "
                      "the other side - but we must not forget, that the remaining part would "
                      "eventually keep a minus - it's safer to do the above.</u></p>"),
    // D
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p><u>As a rule, we want to get our variable out of a divisor whenever we can.</u></p>"),
    // E
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, we have to apply the (correct!) inverse "
                                      "operator to move a term to the other side. </u></p>"),
    // F
    QT_TRANSLATE_NOOP("EquationInfo",
                      "<p><u>As a rule, multiplication and division operators have precedence over "
                      "the addition and subtraction operators ('point before line').</u></p>"),
    // G
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, we have to obey the sequence of operations "
                                      "and solve the outermost one first.</u></p>"),
};

// Indexed by SolveType.
const char *const strategyTexts[] = {
    // 0 UNDEFINED
    QT_TRANSLATE_NOOP("EquationInfo", "<p>No current solve strategy could be found.</p>"),
    // 1 ADD
    QT_TRANSLATE_NOOP("EquationInfo",
                      "<p>The variable <font color=\"red\"><b> %1 </b></font> we look for is part "
                      "of an addition here. We want to move the part without our variable onto the "
                      "other side of the equation mark.</p>"),
    // 2 SUB
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p>The variable <font color=\"red\"><b>%1</b></font> we look for is part of a subtraction "
        "here. We want to move the subtrahend (right part of the subtraction) onto the other side "
        "of the equation mark - no matter if it contains the variable or not.</p>"),
    // 3 MUL
    QT_TRANSLATE_NOOP("EquationInfo",
                      "<p>The variable <font color=\"red\"><b>%1</b></font> we look for is part of "
                      "a multiplication here. We want to move the part without our variable onto "
                      "the other side of the equation mark.</p>"),
    // 4 DIV
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p>The variable <font color=\"red\"><b>%1</b></font> we look for is part of a division "
        "here. We want to move the divisor (lower part of a fraction) onto the other side of the "
        "equation mark - no matter if it contains the variable or not.</p>"),
    // 5 SQU
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p>The variable <font color=\"red\"><b>%1</b></font> we look for (or at least the term "
        "where it's in) is squared. We want to take the square root on both sides of the equation. "
        "That eliminates the square on the variable's side.</p>"),
    // 6 SQT
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p>The variable <font color=\"red\"><b>%1</b></font> we look for (or at least the term "
        "where it's in) is inside a square root. We want to square both sides of the equation. "
        "That eliminates the square root on the variable's side.</p>"),
};

constexpr int mistakeKinds = int(sizeof(mistakeTexts) / sizeof(mistakeTexts[0]));
constexpr int strategyKinds = int(sizeof(strategyTexts) / sizeof(strategyTexts[0]));
static_assert(mistakeKinds == 20, "one entry per mistake kind 1 to 20");
static_assert(strategyKinds == 7, "one entry per solve type 0 to 6");

// Only these first paragraphs mention the variable.
bool namesVariable(MistakeType type) {
    switch (type) {
    case MistakeType::ADD_INVERSE:
    case MistakeType::MUL_INVERSE:
    case MistakeType::SUB_INVERSE_THE_REMAINING:
    case MistakeType::DIV_INVERSE_THE_REMAINING:
    case MistakeType::ADD_CROSSCHANGE_OPERATOR:
    case MistakeType::MUL_CROSSCHANGE_OPERATOR:
        return true;
    default:
        return false;
    }
}

QString variableName(const QSharedPointer<SolveStrategy> &strategy) {
    if (strategy.isNull() || strategy->variable().isNull())
        return QString();
    return strategy->variable()->name();
}

} // namespace

QString EquationInfo::mistakeText(MistakeType type, const QString &variableName) {
    const QString highlighted =
        QLatin1String(highlightOpen) + variableName + QLatin1String(highlightClose);

    const int kind = static_cast<int>(type);
    if (kind < 1 || kind > mistakeKinds)
        return QString();
    const MistakeTexts &texts = mistakeTexts[kind - 1];

    QString first = tr(texts.first);
    if (namesVariable(type))
        first = first.arg(highlighted);

    return first + QLatin1String(separator) + tr(thatsWrong) + QLatin1String(separator) +
           tr(texts.second) + QLatin1String(separator) +
           tr(ruleTexts[static_cast<int>(texts.rule)]);
}

QString EquationInfo::solveStrategyIntro(QSharedPointer<SolveStrategy> strategy) {
    return tr(introStart) + QLatin1String(highlightOpen) + variableName(strategy) +
           QLatin1String(introClose) + tr(introChoose) + QLatin1String(introEnd);
}

QString EquationInfo::solveStrategyText(QSharedPointer<SolveStrategy> strategy) {
    const QString intro = solveStrategyIntro(strategy);

    // Without a variable there is nothing to name in a hint: fall back to "no strategy".
    if (strategy.isNull() || strategy->variable().isNull())
        return intro + tr(strategyTexts[static_cast<int>(SolveStrategy::SolveType::UNDEFINED)]);

    const int type = static_cast<int>(strategy->solveType());
    if (type < 0 || type >= strategyKinds)
        return intro;
    if (strategy->solveType() == SolveStrategy::SolveType::UNDEFINED)
        return intro + tr(strategyTexts[type]);
    return intro + tr(strategyTexts[type]).arg(strategy->variable()->name());
}

#include "moc_EquationInfo.cpp"
