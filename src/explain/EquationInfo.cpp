// SPDX-License-Identifier: GPL-3.0-or-later
#include "EquationInfo.h"

#include "model/MistakeTable.h"
#include "model/Variable.h"

#include <QtGlobal>

#include <iterator>

namespace {

// Pieces around the translated texts that stay the same in every language.
const char separator[] = "&nbsp;";
// Opens the red, bold mark around a variable's name. mistakeText closes it with highlightClose,
// solveStrategyIntro with introClose, so a tag added or changed here has to be matched in both of
// those.
const char highlightOpen[] = "<font color=\"red\"><b>";
const char highlightClose[] = "</b></font>";
// Begins with the same closing tags as highlightClose, then ends the sentence and the paragraph
// that introStart opened. That is why the intro does not use highlightClose after the name as
// well.
const char introClose[] = "</b></font>. </p><br>";
const char introEnd[] = "<br>";

// The name is appended to this text, not filled into a placeholder, so a translation has to be
// worded so that the name can come last. It also has to keep the blank at the end, which separates
// the name from the word before it, and the opening tag, which introClose closes.
const char introStart[] =
    QT_TRANSLATE_NOOP("EquationInfo", "<p>The above equation is to be solved for the variable ");
// A text of its own because the variable's name stands between it and introStart. It has no
// placeholder and is the same for every strategy.
const char introChoose[] = QT_TRANSLATE_NOOP(
    "EquationInfo",
    "Choose the (only) correct answer for the given equation from the available buttons.</p>");

// The two paragraphs of a kind's explanation; its rule and whether the first one names the
// variable are in its row of MistakeTable.
struct Explanation {
    // Not read when a text is looked up, since mistakeText goes by position. It is there so that
    // the order of the entries can be checked against the rows at compile time.
    MistakeType type;
    // May hold %1 for the variable and %2 for the part that moved. Whether %1 occurs has to agree
    // with explanationNamesVariable in the row of the same index, because mistakeText fills %1
    // only when that flag is set. %2 needs no flag: withPart copes with texts that lack it, such
    // as the one for SQU_INVERSE.
    const char *first;
    // Shown as translated, with no placeholder filled in, so a %1 or %2 written here would reach
    // the reader as it stands. Some of these texts contain √ or ². tr() reads its source as UTF-8,
    // whereas QLatin1String, which serves for the fixed pieces above, would turn each byte of such
    // a sign into a character of its own.
    const char *second;
};

// One entry per row of MistakeTable, in its order.
constexpr Explanation explanations[] = {
    {MistakeType::ADD_INVERSE,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving an <b>addition</b>, the term %2 without our variable %1 "
                       "has been <b>added</b> to the other side of the equation.</p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>An addition can be solved by <b>subtracting</b> the term in question from both sides "
         "of the equals sign. The term then disappears from the original side. So it has to be "
         "subtracted from the 'target' side, not added to it.</p>")},
    {MistakeType::MUL_INVERSE,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving a <b>multiplication</b>, the other side of the equation "
                       "has been <b>multiplied</b> by the factor %2 without our variable %1.</p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>A multiplication can be solved by <b>dividing</b> both sides of the equals sign by "
         "the factor in question. The factor then disappears from the original side. So the "
         "'target' side has to be divided by it, not multiplied by it.</p>")},
    {MistakeType::SUB_INVERSE,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>When solving a <b>subtraction</b>, the relevant term (the subtrahend %2, the right "
         "part of the subtraction) has been <b>subtracted</b> from the other side of the "
         "equation.</p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>A subtraction can be solved by <b>adding</b> the term in question to both sides of "
         "the equals sign. The term then disappears from the original side. So it has to be added "
         "to the 'target' side, not subtracted from it.</p>")},
    {MistakeType::DIV_INVERSE,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving a <b>division</b>, the other side of the equation has been "
                       "<b>divided</b> by the relevant term (the divisor %2).</p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>A division can be solved by <b>multiplying</b> both sides of the equals sign by the "
         "divisor (the lower part of the fraction). The divisor then disappears from the original "
         "side. So the 'target' side has to be multiplied by it.</p>")},
    {MistakeType::SQU_INVERSE,
     QT_TRANSLATE_NOOP("EquationInfo", "<p>When solving a <b>square</b>, the other side of the "
                                       "equation has been <b>squared</b>.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>A square can be solved by taking the <b>square root</b> of both sides "
                       "of the equals sign. The square then disappears from the original side, and "
                       "the 'target' side ends up under a square root.</p>")},
    {MistakeType::SQT_INVERSE,
     QT_TRANSLATE_NOOP("EquationInfo", "<p>When solving a <b>square root</b>, we have taken the "
                                       "square root of the other side of the equation.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>A square root can be solved by <b>squaring</b> both sides of the equals "
                       "sign. The square root then disappears from the original side, and the "
                       "'target' side is squared.</p>")},
    {MistakeType::SUB_INVERSE_THE_REMAINING,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>subtraction</b>, we have moved the minuend %2 (the left part of "
         "the subtraction) to the other side of the equation. Our variable %1 is in the "
         "subtrahend, so "
         "that's OK. But we have ignored the fact that the remaining term was subtracted, not "
         "added, so the remaining subtrahend has lost its minus sign.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>In order to avoid mistakes like this one, you should "
                                       "prefer moving the subtrahend to the other side.</p>")},
    {MistakeType::DIV_INVERSE_THE_REMAINING,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>division</b>, we have moved the numerator %2 (the upper part of "
         "the fraction) to the other side of the equation. Our variable %1 is in the divisor (the "
         "lower part), so that seems to make sense. But we have ignored the fact that the "
         "remaining term is still a divisor, with the numerator now being '1'. The remaining term "
         "still has to be written below a fraction bar.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>In order to avoid mistakes like this one, you should "
                                       "prefer moving the divisor to the other side.</p>")},
    {MistakeType::ADD_CROSSCHANGE_OPERATOR,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>addition</b>, we have moved the summand %2 that does "
         "not contain our variable %1 to the other side of the equation. But instead of "
         "being subtracted there, it appears as a divisor.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>The inverse operation of addition is subtraction.</p>")},
    {MistakeType::MUL_CROSSCHANGE_OPERATOR,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>multiplication</b>, we have moved the factor %2 that "
         "does not contain our variable %1 to the other side of the equation. But instead "
         "of dividing that side by it, we have subtracted it.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>The inverse operation of multiplication is division.</p>")},
    {MistakeType::SUB_CROSSCHANGE_OPERATOR,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>subtraction</b>, we have moved the subtrahend %2 (the "
                       "right part of the subtraction) to the other side of the equation. But "
                       "instead of adding it there, we have multiplied that side by it.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>The inverse operation of subtraction is addition.</p>")},
    {MistakeType::DIV_CROSSCHANGE_OPERATOR,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>division</b>, we have moved the divisor %2 (the lower "
                       "part of the fraction) to the other side of the equation. But instead of "
                       "multiplying by it, we have added it there.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>The inverse operation of division is multiplication.</p>")},
    {MistakeType::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>addition</b> that contains a multiplication, we have moved one "
         "factor %2 of the multiplication to the other side of the equation.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>We have to solve the addition first, because the product binds more "
                       "strongly and has to be seen as one summand of the ('outer') sum.</p>")},
    {MistakeType::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>subtraction</b> that contains a multiplication, we have moved one "
         "factor %2 of the multiplication to the other side of the equation.</p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>We have to solve the subtraction first, because the product binds more "
         "strongly and has to be seen as one part of the ('outer') subtraction.</p>")},
    {MistakeType::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>addition</b> that contains a division, we have moved the divisor "
         "%2 (the lower part of the fraction) to the other side of the equation.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>We have to solve the addition first, because the division binds more "
                       "strongly and has to be seen as one summand of the ('outer') sum.</p>")},
    {MistakeType::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>subtraction</b> that contains a division, we have moved the divisor "
         "%2 (the lower part of the fraction) to the other side of the equation.</p>"),
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>We have to solve the subtraction first, because the division binds more "
         "strongly and has to be seen as one part of the ('outer') subtraction.</p>")},
    {MistakeType::ADD_IN_MUL_DISTRIBUTIVE_LAW,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>multiplication</b> that contains an addition, we have "
         "moved one summand %2 of the addition to the other side of the equation.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo", "<p>We have to solve the multiplication first, because it "
                                       "contains the addition as one factor (in brackets).</p>")},
    {MistakeType::ADD_IN_DIV_DISTRIBUTIVE_LAW,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>To solve this <b>division</b> that contains an addition, we have moved "
                       "one summand %2 of the addition to the other side of the equation.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>We have to solve the division first, because it contains the addition "
                       "as just one part (above or below the fraction bar).</p>")},
    {MistakeType::SUB_IN_MUL_DISTRIBUTIVE_LAW,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>multiplication</b> that contains a subtraction, we have moved the "
         "subtrahend %2 (the right part of the subtraction) to the other side of the "
         "equation.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>We have to solve the multiplication first, because it "
                       "contains the subtraction as one factor (in brackets).</p>")},
    {MistakeType::SUB_IN_DIV_DISTRIBUTIVE_LAW,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>To solve this <b>division</b> that contains a subtraction, we have moved the "
         "subtrahend %2 (the right part of the subtraction) to the other side of the "
         "equation.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>We have to solve the division first, because it contains the "
                       "subtraction as just one part (above or below the fraction bar).</p>")},
    {MistakeType::MUL_RECIPROCAL,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>When solving a <b>multiplication</b>, the factor %2 without our variable "
         "has been divided by the other side of the equation, instead of the other "
         "side being divided by the factor.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>A division cannot be turned round: 6/3 is not the same as 3/6. To undo "
                       "the multiplication, the whole other side is divided by the factor, so the "
                       "other side goes above the fraction bar and the factor below it.</p>")},
    {MistakeType::MUL_ONE_SUMMAND,
     QT_TRANSLATE_NOOP("EquationInfo", "<p>When solving a <b>multiplication</b>, only one part of "
                                       "the other side has been divided by the factor %2.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>The other side has to be divided as a whole: every part of it is "
                       "divided by the factor, so the whole other side goes above the fraction "
                       "bar.</p>")},
    {MistakeType::DIV_ONE_SUMMAND,
     QT_TRANSLATE_NOOP("EquationInfo", "<p>When solving a <b>division</b>, only one part of the "
                                       "other side has been multiplied by the divisor %2.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>The other side has to be multiplied as a whole: every part of it is "
                       "multiplied by the divisor, so the whole other side goes in brackets.</p>")},
    {MistakeType::ADD_SWAPPED_ORDER,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving an <b>addition</b>, the subtraction on the other side has "
                       "been written the other way round: the other side has been subtracted from "
                       "the moved term %2.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>An addition is solved by <b>subtracting</b> the term in question from "
                       "both sides. So the other side comes first, and the moved term is "
                       "subtracted from it.</p>")},
    {MistakeType::SQU_HALVED,
     QT_TRANSLATE_NOOP("EquationInfo", "<p>When solving a <b>square</b>, the exponent %2 has been "
                                       "treated as a factor: the other side of the equation has "
                                       "been <b>halved</b>.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>A square is a term multiplied by itself, not by 2. It is undone by "
                       "taking the <b>square root</b> of both sides.</p>")},
    {MistakeType::SQT_DOUBLED,
     QT_TRANSLATE_NOOP("EquationInfo", "<p>When solving a <b>square root</b>, the other side of "
                                       "the equation has been <b>doubled</b>.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>A square root is undone by <b>squaring</b> both sides, that is, by "
                       "multiplying each side by itself, not by 2.</p>")},
    {MistakeType::SQU_ROOT_OF_EACH_SUMMAND,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>When solving a <b>square</b>, the exponent %2 has been removed by taking "
         "the square root of each part of the other side instead of the whole "
         "side.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>The square root of a sum is not the sum of the square roots: √(9 + 16) "
                       "is 5, but √9 + √16 is 7. The root goes over the whole other side.</p>")},
    {MistakeType::SQT_SQUARE_OF_EACH_SUMMAND,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving a <b>square root</b>, each part of the other side has been "
                       "squared instead of the whole side.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>The square of a sum is not the sum of the squares: (2 + 3)² is 25, but "
                       "2² + 3² is 13. The whole other side is squared, in brackets.</p>")},
    {MistakeType::SQU_ROOT_OF_ONE_PART,
     QT_TRANSLATE_NOOP(
         "EquationInfo",
         "<p>When solving a <b>square</b>, the exponent %2 has been removed by taking "
         "the square root of only one part of the other side.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>The square root has to be taken of both sides as a whole, so it goes "
                       "over the whole other side.</p>")},
    {MistakeType::SQT_SQUARE_OF_ONE_PART,
     QT_TRANSLATE_NOOP("EquationInfo", "<p>When solving a <b>square root</b>, only one part of "
                                       "the other side has been squared.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>Both sides have to be squared as a whole, so the whole other side is "
                       "squared, in brackets.</p>")},
    {MistakeType::DIV_RECIPROCAL,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving a <b>division</b>, the divisor %2 has been divided by the "
                       "other side of the equation, instead of the other side being "
                       "<b>multiplied</b> by the divisor.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>A division is undone by <b>multiplying</b> both sides by the divisor. "
                       "The divisor then disappears from the original side and multiplies the "
                       "other side; it does not go above a new fraction bar.</p>")},
    {MistakeType::SQT_SQUARE_WITHOUT_BRACKETS,
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>When solving a <b>square root</b>, the other side of the equation has "
                       "been squared without brackets, so the square only belongs to its last "
                       "part.</p>"),
     QT_TRANSLATE_NOOP("EquationInfo",
                       "<p>Without brackets, a square belongs only to the term just before it: "
                       "2 + 3² is 11, but (2 + 3)² is 25. The whole other side goes in brackets "
                       "before it is squared.</p>")},
};

// Indexed by MistakeTable::Rule.
constexpr const char *ruleTexts[] = {
    // Inverse
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, we have to apply the inverse operation to "
                                      "move a term to the other side.</u></p>"),
    // Remaining
    QT_TRANSLATE_NOOP("EquationInfo",
                      "<p><u>As a rule, we have to apply the inverse operation to move a term to "
                      "the other side. But we must not forget that the remaining part may keep a "
                      "minus sign, so it is safer to do as suggested above.</u></p>"),
    // Divisor
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p><u>As a rule, we want to get our variable out of a divisor whenever we can.</u></p>"),
    // Correct
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, we have to apply the (correct!) inverse "
                                      "operation to move a term to the other side.</u></p>"),
    // Precedence
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, multiplication and division take "
                                      "precedence over addition and subtraction.</u></p>"),
    // Order
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, we have to obey the order of operations "
                                      "and solve the outermost one first.</u></p>"),
    // OperandOrder
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, the order of the two terms of a division "
                                      "or a subtraction matters: swapping them changes the "
                                      "result.</u></p>"),
    // WholeSide
    QT_TRANSLATE_NOOP("EquationInfo", "<p><u>As a rule, whatever we do to one side of the "
                                      "equation, we have to do to the whole other side.</u></p>"),
    // WholeSum
    QT_TRANSLATE_NOOP("EquationInfo",
                      "<p><u>As a rule, a square root or a square applies to the whole side: the "
                      "root of a sum is not the sum of the roots, and the square of a sum is not "
                      "the sum of the squares.</u></p>"),
};

// Indexed by SolveType.
constexpr const char *strategyTexts[] = {
    // 0 UNDEFINED
    QT_TRANSLATE_NOOP("EquationInfo", "<p>No current solve strategy could be found.</p>"),
    // 1 ADD
    QT_TRANSLATE_NOOP("EquationInfo",
                      "<p>The variable <font color=\"red\"><b> %1 </b></font> we are looking for "
                      "is part of an addition here. We want to move the summand without our "
                      "variable to the other side of the equals sign.</p>"),
    // 2 SUB
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for is part of a "
        "subtraction here. We want to move the subtrahend (the right part of the subtraction) to "
        "the other side of the equals sign, whether it contains the variable or not.</p>"),
    // 3 MUL
    QT_TRANSLATE_NOOP("EquationInfo",
                      "<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for is "
                      "part of a multiplication here. We want to move the factor without our "
                      "variable to the other side of the equals sign.</p>"),
    // 4 DIV
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for is part of a "
        "division here. We want to move the divisor (the lower part of the fraction) to the other "
        "side of the equals sign, whether it contains the variable or not.</p>"),
    // 5 SQU
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for (or at least the "
        "term it is in) is squared. We want to take the square root of both sides of the equation. "
        "That removes the square on the variable's side.</p>"),
    // 6 SQT
    QT_TRANSLATE_NOOP(
        "EquationInfo",
        "<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for (or at least the "
        "term it is in) is inside a square root. We want to square both sides of the equation. "
        "That removes the square root on the variable's side.</p>"),
};

// Why undoing a square by the square root is right: the squared term is positive, so the
// root of its square is the term itself, not its opposite. Positive letters alone do not make
// it so (a - b may be negative): the term is built from them without a minus sign.
const char positiveSquare[] = QT_TRANSLATE_NOOP(
    "EquationInfo", "<p>All letters stand for positive numbers, and the squared term is built from "
                    "them without any minus sign, so it is positive as well. That is why the "
                    "square root of its square gives back exactly this term.</p>");

// Taken from the array so that the range check in solveStrategyText follows its length. The cast
// to int lets that check compare two signed numbers, which it needs because it also tests for
// values below zero.
constexpr int strategyKinds = int(std::size(strategyTexts));
// mistakeText takes one index and uses it for both the row and the explanation. If the two orders
// differed, nothing would fail at run time: a pupil would just read the explanation of another
// mistake, closed by a rule that does not belong to it. A new kind therefore needs its row and its
// entry at the same position.
static_assert(MistakeTable::followsTheRows(explanations), "an explanation for every mistake kind");
// Compares the number of texts only. Their order has to be kept in step with MistakeTable::Rule by
// hand, since mistakeText uses the rule's value directly as the index.
static_assert(int(std::size(ruleTexts)) == MistakeTable::kRules, "a text for every rule");
// The index is the numeric value of SolveType, so a text that is added or dropped without thought
// for that enum stops the build here. As with the rules, the count is checked and the order is
// not: swapping two entries would still compile and give the wrong hint.
static_assert(strategyKinds == 7, "one entry per solve type 0 to 6");

// Lets solveStrategyIntro build its sentence without checks of its own: a missing strategy or a
// strategy without a variable gives an empty name. Inside mistakeText the parameter of the same
// name hides this function.
QString variableName(const QSharedPointer<SolveStrategy> &strategy) {
    // The strategy has to be tested first. The second test calls through the pointer, and only the
    // short circuit of || keeps that call from being made on a null one.
    if (strategy.isNull() || strategy->variable().isNull())
        return QString();
    // Plain text without any highlighting. The tags are added around it by the caller, which here
    // is solveStrategyIntro.
    return strategy->variable()->name();
}

// The term a paragraph names ("the subtrahend") is followed by the part itself at "%2";
// without a part the placeholder goes with the blank before it.
QString withPart(QString text, const QString &partHtml) {
    // Covers the null string that is the default of mistakeText's parameter as well as an empty
    // one. The longer pattern has to go first: "(the divisor %2)." becomes "(the divisor).",
    // whereas removing the bare marker first would leave a blank before the bracket. The second
    // removal catches a marker with no blank in front of it, as a translation may have at the
    // start of a sentence.
    if (partHtml.isEmpty())
        return text.remove(QStringLiteral(" %2")).remove(QStringLiteral("%2"));
    // A literal replacement instead of arg(), because some texts have no %2. Here such a text
    // comes back unchanged, while arg() would print a warning about a missing place marker. If a
    // translation names the part twice, both places are filled.
    return text.replace(QStringLiteral("%2"), partHtml);
}

} // namespace

// Joins three translated paragraphs: what was done, how it is done correctly, and the general
// rule. The first two come from the kind's entry in explanations, the third from ruleTexts through
// the row's rule. With ADD_INVERSE, the variable x and the part 3, and the row's flag set, the
// first one reads "the term 3 without our variable x has been added to the other side of the
// equation", with x in red. A type without a row gives an empty string, so a caller can tell that
// there is nothing to explain.
QString EquationInfo::mistakeText(MistakeType type, const QString &variableName,
                                  const QString &partHtml) {
    // The tags come from here because the %1 in the explanations stands bare in the text. The
    // strategy texts are different: they carry the tags themselves and take the plain name.
    const QString highlighted =
        QLatin1String(highlightOpen) + variableName + QLatin1String(highlightClose);

    // A position in kRows, not the value of the enum. It fits explanations too, as the
    // compile-time check of the order guarantees.
    const int index = MistakeTable::indexOf(type);
    // Has to come before the two lookups below, which would otherwise read in front of their
    // arrays.
    if (index < 0)
        return QString();
    // Supplies what the explanation itself does not hold: the flag for %1 and the rule that picks
    // the closing paragraph.
    const MistakeTable::Row &row = MistakeTable::kRows[index];
    const Explanation &texts = explanations[index];

    // Translated before anything is filled in. The catalogue is searched by the source text with
    // its markers, so a text that already held the name or the part would not be found and would
    // stay untranslated. The lookup happens on each call, so a catalogue installed later takes
    // effect with the next explanation.
    QString first = tr(texts.first);
    // arg() replaces the marker with the lowest number, whichever that is. The text for
    // SUB_INVERSE has only %2, so calling arg() on it would put the variable where the subtrahend
    // belongs, and withPart would then find no marker left. The flag keeps arg() away from such
    // texts.
    if (row.explanationNamesVariable)
        first = first.arg(highlighted);
    // Comes after the variable has been filled in. In the other order arg() would also search the
    // inserted HTML, and a percent sign followed by a digit in there could be taken for a marker.
    first = withPart(first, partHtml);

    // No "that's wrong" first: the mark on the answer button has said so already.
    return first + QLatin1String(separator) + tr(texts.second) + QLatin1String(separator) +
           tr(ruleTexts[static_cast<int>(row.rule)]);
}

// Also used by solveStrategyText as the start of every hint. It accepts a null strategy or one
// without a variable; the sentence then simply has no name between its tags.
QString EquationInfo::solveStrategyIntro(QSharedPointer<SolveStrategy> strategy) {
    // For the variable x this gives "The above equation is to be solved for the variable x.", with
    // x in red, then a line break, the request to choose an answer and a final break. The opening
    // and closing tags are spread over the pieces, so their order cannot be changed without
    // changing the pieces too.
    return tr(introStart) + QLatin1String(highlightOpen) + variableName(strategy) +
           QLatin1String(introClose) + tr(introChoose) + QLatin1String(introEnd);
}

// Every result starts with the intro; what follows depends on the strategy. Without a strategy or
// a variable, or with the type UNDEFINED, it is the text that no strategy was found. A type
// outside the table adds nothing. The other types add their paragraph with the variable's name,
// and SQU adds a second one that gives the reason for the positive root.
QString EquationInfo::solveStrategyText(QSharedPointer<SolveStrategy> strategy) {
    // Can be built before the null check below, because the intro deals with a missing strategy or
    // variable itself.
    const QString intro = solveStrategyIntro(strategy);

    // Without a variable there is nothing to name in a hint: fall back to "no strategy".
    if (strategy.isNull() || strategy->variable().isNull())
        return intro + tr(strategyTexts[static_cast<int>(SolveStrategy::SolveType::UNDEFINED)]);

    // Kept as a number because it serves both as the index into strategyTexts and in the range
    // check before that. The strategy and its variable are known to be set from here on.
    const int type = static_cast<int>(strategy->solveType());
    // Only 0 to 6 have a text. If SolveType gained a value 7 without an entry in strategyTexts,
    // the pupil would see the intro alone, and the array would not be read past its end.
    if (type < 0 || type >= strategyKinds)
        return intro;
    // Needed besides the check above, since a strategy can have a variable and still be UNDEFINED.
    // That text has no %1, and arg() on it would only print a warning at run time.
    if (strategy->solveType() == SolveStrategy::SolveType::UNDEFINED)
        return intro + tr(strategyTexts[type]);
    // Each text from index 1 to 6 has one %1, already set between the red and bold tags, so the
    // bare name goes in. Passing a highlighted name as mistakeText does would nest the tags.
    const QString paragraph = tr(strategyTexts[type]).arg(strategy->variable()->name());
    // Only this step needs a reason. Both 3 and -3 have the square 9, so going from x² = 9 to x =
    // 3 holds only because x is positive. In the opposite step, squaring a square root gives back
    // what stood under it without any such choice.
    if (strategy->solveType() == SolveStrategy::SolveType::SQU)
        return intro + paragraph + tr(positiveSquare);
    // Reached by ADD, SUB, MUL, DIV and SQT, whose paragraph is complete in itself.
    return intro + paragraph;
}

#include "moc_EquationInfo.cpp"
