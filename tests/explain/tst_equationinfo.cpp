// SPDX-License-Identifier: GPL-3.0-or-later
#include "../model/TreeBuilder.h"
#include "explain/EquationInfo.h"
#include "model/MistakeTable.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include <QTest>

// The source texts are the catalogue keys, so they are checked character for character.
namespace {

// Closing paragraph of rows 1 to 6, where the operator itself was carried over unchanged instead
// of being inverted.
const QString ruleInverse = QStringLiteral("<p><u>As a rule, we have to apply the inverse "
                                           "operation to move a term to the other side.</u></p>");
// Used by row 7 alone. Moving the minuend of a - x = b leaves -x = b - a, so the minus sign it
// warns about belongs to the part that stays behind.
const QString ruleRemaining =
    QStringLiteral("<p><u>As a rule, we have to apply the inverse operation to move a term to the "
                   "other side. But we must not forget that the remaining part may keep a minus "
                   "sign, so it is safer to do as suggested above.</u></p>");
// Used by row 8 alone. Moving the numerator of a / x = b leaves 1 / x = b / a, with the variable
// still below the fraction bar.
const QString ruleDivisor = QStringLiteral(
    "<p><u>As a rule, we want to get our variable out of a divisor whenever we can.</u></p>");
// Closes rows 9 to 12, where an inverse was applied but the wrong one. It differs from ruleInverse
// only by the word in brackets, so the two constants cannot be merged.
const QString ruleCorrect =
    QStringLiteral("<p><u>As a rule, we have to apply the (correct!) inverse operation to move a "
                   "term to the other side.</u></p>");
// Closes rows 13 to 16, where a product or quotient inside a sum or difference was taken apart too
// early.
const QString rulePrecedence = QStringLiteral("<p><u>As a rule, multiplication and division take "
                                              "precedence over addition and subtraction.</u></p>");
// Closes rows 17 to 20, the reverse nesting: a sum or difference sits inside a product or quotient
// and was opened before the outer operation was solved.
const QString ruleOrder = QStringLiteral("<p><u>As a rule, we have to obey the order of operations "
                                         "and solve the outermost one first.</u></p>");

// Expected after the intro when there is no strategy at all, or one without a variable.
const QString fallback = QStringLiteral("<p>No current solve strategy could be found.</p>");

// Markup expected around a variable name in a mistake text, with no blanks inside the tags.
// mistakeText() uses it both to build the expected text and to count how often the name appears.
QString highlighted(const QString &name) {
    return QStringLiteral("<font color=\"red\"><b>") + name + QStringLiteral("</b></font>");
}

// Expected opening of every hint. The name is joined in as it is, so a null name still yields the
// full text with an empty pair of tags; the tests without a strategy or variable rely on that.
QString intro(const QString &name) {
    return QStringLiteral("<p>The above equation is to be solved for the variable ") +
           QStringLiteral("<font color=\"red\"><b>") + name +
           QStringLiteral("</b></font>. </p><br>") +
           QStringLiteral("Choose the (only) correct answer for the given equation from the "
                          "available buttons.</p>") +
           QStringLiteral("<br>");
}

// Builds the input for the hint tests. The solve type is derived from the operator through the
// class's own setter, so solveStrategyText() checks that mapping as well as the wording.
QSharedPointer<SolveStrategy> strategy(OperatorType type, const QString &name) {
    auto result = QSharedPointer<SolveStrategy>::create();
    result->setSolveTypeFromOperator(type);
    // A null name means "leave the variable unset". An empty but non-null string would still
    // create a Variable, so callers that want none must pass QString().
    if (!name.isNull())
        result->setVariable(QSharedPointer<Variable>::create(name));
    return result;
}

} // namespace

// Checks the HTML that EquationInfo produces for wrong answers and for hints. Qt Test runs each
// private slot as a test and feeds it the rows of the slot with the same name plus _data. The
// tests compare whole strings built from the constants and helpers above, and one also runs a
// wrong step on a real equation to see that the wording fits the result. They share no state, so
// they can run in any order or alone.
class TestEquationInfo : public QObject {
    Q_OBJECT

private slots:
    void mistakeText_data();
    void mistakeText();
    void explanationNamesWhatTheCandidateMoved_data();
    void explanationNamesWhatTheCandidateMoved();
    void mistakeTextOutsideTheKinds_data();
    void mistakeTextOutsideTheKinds();
    void solveStrategyText_data();
    void solveStrategyText();
    void introNamesTheVariableOnce();
    void hintWithoutStrategyOrVariable();
};

// Each row holds the three paragraphs of one explanation in display order: what went wrong, how to
// do it right, and the rule. The values must be streamed in the order and with the types of the
// columns. namesVariable is stated separately from the %1 in the first paragraph, so that
// mistakeText() notices when a placeholder is lost or added.
void TestEquationInfo::mistakeText_data() {
    QTest::addColumn<MistakeType>("type");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("namesVariable");

    // The slip described turns x + a = b into x = b + a. With x = 3, a = 2 and b = 5 that claims
    // 7, while b - a gives 3.
    QTest::newRow("1 ADD_INVERSE")
        << MistakeType::ADD_INVERSE
        << QStringLiteral("<p>When solving an <b>addition</b>, the term without our variable %1 "
                          "has been <b>added</b> to the other side of the equation.</p>")
        << QStringLiteral(
               "<p>An addition can be solved by <b>subtracting</b> the term in question from both "
               "sides of the equals sign. The term then disappears from the original side. So it "
               "has to be subtracted from the 'target' side, not added to it.</p>")
        << ruleInverse << true;
    // The slip turns x * a = b into x = b * a. With x = 3, a = 2 and b = 6 that claims 12 instead
    // of 3.
    QTest::newRow("2 MUL_INVERSE")
        << MistakeType::MUL_INVERSE
        << QStringLiteral("<p>When solving a <b>multiplication</b>, the other side of the equation "
                          "has been <b>multiplied</b> by the factor without our variable %1.</p>")
        << QStringLiteral(
               "<p>A multiplication can be solved by <b>dividing</b> both sides of the equals sign "
               "by the factor in question. The factor then disappears from the original side. So "
               "the 'target' side has to be divided by it, not multiplied by it.</p>")
        << ruleInverse << true;
    // The slip turns x - a = b into x = b - a. The moved part is identified by its position as
    // subtrahend, so the text needs no variable name and has no placeholder.
    QTest::newRow("3 SUB_INVERSE")
        << MistakeType::SUB_INVERSE
        << QStringLiteral("<p>When solving a <b>subtraction</b>, the relevant term (the "
                          "subtrahend, the right part of the subtraction) has been "
                          "<b>subtracted</b> from the other side of the equation.</p>")
        << QStringLiteral(
               "<p>A subtraction can be solved by <b>adding</b> the term in question to both sides "
               "of the equals sign. The term then disappears from the original side. So it has to "
               "be added to the 'target' side, not subtracted from it.</p>")
        << ruleInverse << false;
    // The slip turns x / a = b into x = b / a. With x = 6, a = 2 and b = 3 that claims 1.5 instead
    // of 6.
    QTest::newRow("4 DIV_INVERSE")
        << MistakeType::DIV_INVERSE
        << QStringLiteral("<p>When solving a <b>division</b>, the other side of the equation has "
                          "been <b>divided</b> by the relevant term (the divisor).</p>")
        << QStringLiteral(
               "<p>A division can be solved by <b>multiplying</b> both sides of the equals sign by "
               "the divisor (the lower part of the fraction). The divisor then disappears from the "
               "original side. So the 'target' side has to be multiplied by it.</p>")
        << ruleInverse << false;
    // Squares and roots have a single operand, so there is no other term to tell apart from the
    // variable and no name to insert. For x² = 9 the slip gives 81 instead of 3.
    QTest::newRow("5 SQU_INVERSE")
        << MistakeType::SQU_INVERSE
        << QStringLiteral("<p>When solving a <b>square</b>, the other side of the equation has "
                          "been <b>squared</b>.</p>")
        << QStringLiteral("<p>A square can be solved by taking the <b>square root</b> of both "
                          "sides of the equals sign. The square then disappears from the original "
                          "side, and the 'target' side ends up under a square root.</p>")
        << ruleInverse << false;
    // The mirror image of row 5: for a square root of x equal to 9, the slip gives 3 instead of
    // 81.
    QTest::newRow("6 SQT_INVERSE")
        << MistakeType::SQT_INVERSE
        << QStringLiteral("<p>When solving a <b>square root</b>, we have taken the square root of "
                          "the other side of the equation.</p>")
        << QStringLiteral("<p>A square root can be solved by <b>squaring</b> both sides of the "
                          "equals sign. The square root then disappears from the original side, "
                          "and the 'target' side is squared.</p>")
        << ruleInverse << false;
    // Here the move itself is right and only the sign of what remains is lost. With a = 5, x = 3
    // and b = 2, the difference b - a is -3, which is -x and not x.
    QTest::newRow("7 SUB_INVERSE_THE_REMAINING")
        << MistakeType::SUB_INVERSE_THE_REMAINING
        << QStringLiteral(
               "<p>To solve this <b>subtraction</b>, we have moved the minuend (the left part of "
               "the subtraction) to the other side of the equation. Our variable %1 is in the "
               "subtrahend, so that's OK. But we have ignored the fact that the remaining term was "
               "subtracted, not added, so the remaining subtrahend has lost its minus sign.</p>")
        << QStringLiteral("<p>In order to avoid mistakes like this one, you should prefer moving "
                          "the subtrahend to the other side.</p>")
        << ruleRemaining << true;
    // As in row 7, the moved part is handled properly and the remainder is misread. With a = 6, x
    // = 3 and b = 2, the quotient b / a is 1/3, which is 1 / x and not x.
    QTest::newRow("8 DIV_INVERSE_THE_REMAINING")
        << MistakeType::DIV_INVERSE_THE_REMAINING
        << QStringLiteral(
               "<p>To solve this <b>division</b>, we have moved the numerator (the upper part of "
               "the fraction) to the other side of the equation. Our variable %1 is in the divisor "
               "(the lower part), so that seems to make sense. But we have ignored the fact that "
               "the remaining term is still a divisor, with the numerator now being '1'. The "
               "remaining term still has to be written below a fraction bar.</p>")
        << QStringLiteral("<p>In order to avoid mistakes like this one, you should prefer moving "
                          "the divisor to the other side.</p>")
        << ruleDivisor << true;
    // Rows 9 to 12 swap between the two operator families: addition is answered with division, so
    // x + a = b becomes x = b / a.
    QTest::newRow("9 ADD_CROSSCHANGE_OPERATOR")
        << MistakeType::ADD_CROSSCHANGE_OPERATOR
        << QStringLiteral("<p>To solve this <b>addition</b>, we have moved the summand that does "
                          "not contain our variable %1 to the other side of the equation. But "
                          "instead of being subtracted there, it appears as a divisor.</p>")
        << QStringLiteral("<p>The inverse operation of addition is subtraction.</p>") << ruleCorrect
        << true;
    // Multiplication is answered with subtraction: x * a = b becomes x = b - a.
    QTest::newRow("10 MUL_CROSSCHANGE_OPERATOR")
        << MistakeType::MUL_CROSSCHANGE_OPERATOR
        << QStringLiteral("<p>To solve this <b>multiplication</b>, we have moved the factor that "
                          "does not contain our variable %1 to the other side of the equation. But "
                          "instead of dividing that side by it, we have subtracted it.</p>")
        << QStringLiteral("<p>The inverse operation of multiplication is division.</p>")
        << ruleCorrect << true;
    // Subtraction is answered with multiplication: x - a = b becomes x = b * a. The next test runs
    // this same case on a real equation.
    QTest::newRow("11 SUB_CROSSCHANGE_OPERATOR")
        << MistakeType::SUB_CROSSCHANGE_OPERATOR
        << QStringLiteral("<p>To solve this <b>subtraction</b>, we have moved the subtrahend (the "
                          "right part of the subtraction) to the other side of the equation. But "
                          "instead of adding it there, we have multiplied that side by it.</p>")
        << QStringLiteral("<p>The inverse operation of subtraction is addition.</p>") << ruleCorrect
        << false;
    // Division is answered with addition: x / a = b becomes x = b + a, which the next test also
    // runs.
    QTest::newRow("12 DIV_CROSSCHANGE_OPERATOR")
        << MistakeType::DIV_CROSSCHANGE_OPERATOR
        << QStringLiteral("<p>To solve this <b>division</b>, we have moved the divisor (the lower "
                          "part of the fraction) to the other side of the equation. But instead of "
                          "multiplying by it, we have added it there.</p>")
        << QStringLiteral("<p>The inverse operation of division is multiplication.</p>")
        << ruleCorrect << false;
    // The slip turns x * a + c = b into x + c = b / a. With x = 2, a = 3, c = 4 and b = 10 the
    // left side is 6 and the right side 10/3, because c was never divided by a.
    QTest::newRow("13 ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER")
        << MistakeType::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER
        << QStringLiteral(
               "<p>To solve this <b>addition</b> that contains a multiplication, we have moved one "
               "factor of the multiplication to the other side of the equation.</p>")
        << QStringLiteral("<p>We have to solve the addition first, because the product binds more "
                          "strongly and has to be seen as one summand of the ('outer') sum.</p>")
        << rulePrecedence << false;
    // The slip turns x * a - c = b into x - c = b / a. With x = 4, a = 3, c = 2 and b = 10 that
    // compares 2 with 10/3.
    QTest::newRow("14 SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER")
        << MistakeType::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER
        << QStringLiteral(
               "<p>To solve this <b>subtraction</b> that contains a multiplication, we have moved "
               "one factor of the multiplication to the other side of the equation.</p>")
        << QStringLiteral(
               "<p>We have to solve the subtraction first, because the product binds more strongly "
               "and has to be seen as one part of the ('outer') subtraction.</p>")
        << rulePrecedence << false;
    // The slip turns x / a + c = b into x + c = b * a. With x = 6, a = 2, c = 1 and b = 4 that
    // compares 7 with 8.
    QTest::newRow("15 ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER")
        << MistakeType::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER
        << QStringLiteral(
               "<p>To solve this <b>addition</b> that contains a division, we have moved the "
               "divisor (the lower part of the fraction) to the other side of the equation.</p>")
        << QStringLiteral("<p>We have to solve the addition first, because the division binds more "
                          "strongly and has to be seen as one summand of the ('outer') sum.</p>")
        << rulePrecedence << false;
    // The slip turns x / a - c = b into x - c = b * a. With x = 6, a = 2, c = 1 and b = 2 that
    // compares 5 with 4.
    QTest::newRow("16 SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER")
        << MistakeType::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER
        << QStringLiteral(
               "<p>To solve this <b>subtraction</b> that contains a division, we have moved the "
               "divisor (the lower part of the fraction) to the other side of the equation.</p>")
        << QStringLiteral(
               "<p>We have to solve the subtraction first, because the division binds more "
               "strongly and has to be seen as one part of the ('outer') subtraction.</p>")
        << rulePrecedence << false;
    // The slip turns (x + c) * a = b into x * a = b - c. With x = 2, c = 1, a = 3 and b = 9 that
    // compares 6 with 8, because c counts three times inside the product.
    QTest::newRow("17 ADD_IN_MUL_DISTRIBUTIVE_LAW")
        << MistakeType::ADD_IN_MUL_DISTRIBUTIVE_LAW
        << QStringLiteral(
               "<p>To solve this <b>multiplication</b> that contains an addition, we have moved "
               "one summand of the addition to the other side of the equation.</p>")
        << QStringLiteral("<p>We have to solve the multiplication first, because it contains the "
                          "addition as one factor (in brackets).</p>")
        << ruleOrder << false;
    // The slip turns (x + c) / a = b into x / a = b - c. With x = 4, c = 2, a = 2 and b = 3 that
    // compares 2 with 1.
    QTest::newRow("18 ADD_IN_DIV_DISTRIBUTIVE_LAW")
        << MistakeType::ADD_IN_DIV_DISTRIBUTIVE_LAW
        << QStringLiteral(
               "<p>To solve this <b>division</b> that contains an addition, we have moved one "
               "summand of the addition to the other side of the equation.</p>")
        << QStringLiteral("<p>We have to solve the division first, because it contains the "
                          "addition as just one part (above or below the fraction bar).</p>")
        << ruleOrder << false;
    // The slip turns (x - a) * c = b into x * c = b + a. With x = 5, a = 2, c = 3 and b = 9 that
    // compares 15 with 11.
    QTest::newRow("19 SUB_IN_MUL_DISTRIBUTIVE_LAW")
        << MistakeType::SUB_IN_MUL_DISTRIBUTIVE_LAW
        << QStringLiteral("<p>To solve this <b>multiplication</b> that contains a subtraction, we "
                          "have moved the subtrahend (the right part of the subtraction) to the "
                          "other side of the equation.</p>")
        << QStringLiteral("<p>We have to solve the multiplication first, because it contains the "
                          "subtraction as one factor (in brackets).</p>")
        << ruleOrder << false;
    // The slip turns (x - c) / a = b into x / a = b + c. With x = 6, c = 2, a = 2 and b = 2 that
    // compares 3 with 4.
    QTest::newRow("20 SUB_IN_DIV_DISTRIBUTIVE_LAW")
        << MistakeType::SUB_IN_DIV_DISTRIBUTIVE_LAW
        << QStringLiteral("<p>To solve this <b>division</b> that contains a subtraction, we have "
                          "moved the subtrahend (the right part of the subtraction) to the other "
                          "side of the equation.</p>")
        << QStringLiteral("<p>We have to solve the division first, because it contains the "
                          "subtraction as just one part (above or below the fraction bar).</p>")
        << ruleOrder << false;
}

// Puts the expected text together from the row's paragraphs and compares it as a whole, so a
// changed blank, tag or paragraph order fails.
void TestEquationInfo::mistakeText() {
    QFETCH(MistakeType, type);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, rule);
    QFETCH(bool, namesVariable);

    const QString name = QStringLiteral("y");
    const QString text = EquationInfo::mistakeText(type, name);

    // Checks the row before it is used: calling arg() on a string without a placeholder would only
    // print a warning and return it unchanged.
    QCOMPARE(first.contains(QLatin1String("%1")), namesVariable);
    const QString expectedFirst = namesVariable ? first.arg(highlighted(name)) : first;
    const QString nbsp = QStringLiteral("&nbsp;");
    // The three paragraphs are joined by exactly two non-breaking spaces, with none before the
    // first or after the last.
    QCOMPARE(text, expectedFirst + nbsp + second + nbsp + rule);

    // These counts guard the table as well as the code. A separator typed into a paragraph on both
    // sides would pass the comparison above but raise this count to 3.
    QCOMPARE(text.count(nbsp), 2);
    QVERIFY(!text.contains(QLatin1String("%1")));
    // arg() replaces every %1 it finds, so a first paragraph with two placeholders would show up
    // here as a count of 2.
    QCOMPARE(text.count(highlighted(name)), namesVariable ? 1 : 0);
}

// Where an explanation names the part that went to the other side, it must be the part
// the wrong candidate of that kind really moved.
void TestEquationInfo::explanationNamesWhatTheCandidateMoved_data() {
    // `moved` must occur in the explanation and `stays` must not. `candidate` is the wrong
    // equation that the step has to turn into, which ties the wording to the behaviour of the
    // model.
    QTest::addColumn<QString>("equation");
    QTest::addColumn<MistakeType>("type");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("stays");

    // This explanation never mentions the minuend, so the bare word is enough for the negative
    // check.
    QTest::newRow("SUB_CROSSCHANGE_OPERATOR")
        << "x-a=b" << MistakeType::SUB_CROSSCHANGE_OPERATOR << "x=b*a"
        << "moved the subtrahend"
        << "minuend";
    // The advice in this text recommends "moving the subtrahend", so the bare noun would be found.
    // Only the past tense phrase separates what was done from what is recommended.
    QTest::newRow("SUB_INVERSE_THE_REMAINING")
        << "a-x=b" << MistakeType::SUB_INVERSE_THE_REMAINING << "b-a=x"
        << "moved the minuend"
        << "moved the subtrahend";
    // The numerator is not mentioned in this text at all, so its bare name can serve as the
    // forbidden phrase.
    QTest::newRow("DIV_CROSSCHANGE_OPERATOR")
        << "x/a=b" << MistakeType::DIV_CROSSCHANGE_OPERATOR << "x=b+a"
        << "moved the divisor"
        << "numerator";
    // Needs the longer phrase for the same reason as the subtraction above: the divisor appears in
    // the explanation and in the advice, but never as the part that was moved.
    QTest::newRow("DIV_INVERSE_THE_REMAINING")
        << "a/x=b" << MistakeType::DIV_INVERSE_THE_REMAINING << "b/a=x"
        << "moved the numerator"
        << "moved the divisor";
    // The only nested case here: the subtraction sits in a product, and its subtrahend jumps past
    // the factor c.
    QTest::newRow("SUB_IN_MUL_DISTRIBUTIVE_LAW")
        << "(x-a)*c=b" << MistakeType::SUB_IN_MUL_DISTRIBUTIVE_LAW << "x*c=b+a"
        << "moved the subtrahend"
        << "minuend";
}

// Works in two halves. First the model performs the mistake and must arrive at the candidate; then
// the text for the same kind must name the part that moved. Without the first half, the phrases
// would only be checked against the table.
void TestEquationInfo::explanationNamesWhatTheCandidateMoved() {
    QFETCH(QString, equation);
    QFETCH(MistakeType, type);
    QFETCH(QString, candidate);
    QFETCH(QString, moved);
    QFETCH(QString, stays);

    TreeBuilder::Letters letters;
    // solveWrong() rewrites the step it is called on and returns only whether it worked, so the
    // result is read back from the step itself. The equation, the variable and the candidate all
    // go through one Letters object.
    const auto step = letters.equation(equation)->clone();
    QVERIFY(step->solveWrong(letters[QStringLiteral("x")], type));
    QCOMPARE(step->toString(), letters.text(candidate));

    const QString text = EquationInfo::mistakeText(type, QStringLiteral("x"));
    // The whole text is passed as the failure message, since the phrase alone would not show which
    // wording was returned.
    QVERIFY2(text.contains(moved), qPrintable(text));
    QVERIFY2(!text.contains(stays), qPrintable(text));
}

// The column is a plain int because two of the rows have no enumerator. The upper bound is
// computed from the table, so this row moves along when kinds are added, and -1 catches a check
// that only looks at the upper end.
void TestEquationInfo::mistakeTextOutsideTheKinds_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("UNDEFINED_MISTAKE") << 0;
    QTest::newRow("beyond the kinds") << MistakeTable::kLargestValue + 1;
    QTest::newRow("-1") << -1;
}

// Such values must give an empty string, not a fallback sentence, so a caller can tell from
// isEmpty() that there is nothing to explain.
void TestEquationInfo::mistakeTextOutsideTheKinds() {
    QFETCH(int, kind);
    QVERIFY(
        EquationInfo::mistakeText(static_cast<MistakeType>(kind), QStringLiteral("x")).isEmpty());
}

// Each row gives an operator, the solve type it must map to, and the paragraph expected after the
// intro.
void TestEquationInfo::solveStrategyText_data() {
    QTest::addColumn<OperatorType>("operatorType");
    QTest::addColumn<SolveStrategy::SolveType>("solveType");
    QTest::addColumn<QString>("paragraph");

    // The strategy in this row does have a variable, so the intro still names it; only the second
    // paragraph falls back.
    QTest::newRow("0 UNDEFINED") << OperatorType::UNDEFINED << SolveStrategy::SolveType::UNDEFINED
                                 << QStringLiteral(
                                        "<p>No current solve strategy could be found.</p>");
    // The blanks around %1 are part of this source text, unlike in the other rows. That is one
    // reason why the paragraphs carry their own markup instead of using highlighted().
    QTest::newRow("1 ADD")
        << OperatorType::ADD << SolveStrategy::SolveType::ADD
        << QStringLiteral("<p>The variable <font color=\"red\"><b> %1 </b></font> we are looking "
                          "for is part of an addition here. We want to move the summand without "
                          "our variable to the other side of the equals sign.</p>");
    // The subtrahend moves even when it holds the variable: a - x = b becomes a = b + x, which
    // avoids the lost minus sign of mistake row 7.
    QTest::newRow("2 SUB")
        << OperatorType::SUB << SolveStrategy::SolveType::SUB
        << QStringLiteral("<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for "
                          "is part of a subtraction here. We want to move the subtrahend (the "
                          "right part of the subtraction) to the other side of the equals sign, "
                          "whether it contains the variable or not.</p>");
    QTest::newRow("3 MUL")
        << OperatorType::MUL << SolveStrategy::SolveType::MUL
        << QStringLiteral("<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for "
                          "is part of a multiplication here. We want to move the factor without "
                          "our variable to the other side of the equals sign.</p>");
    // The divisor moves in either case: a / x = b becomes a = b * x, so the variable leaves the
    // divisor at once.
    QTest::newRow("4 DIV")
        << OperatorType::DIV << SolveStrategy::SolveType::DIV
        << QStringLiteral(
               "<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for is part of "
               "a division here. We want to move the divisor (the lower part of the fraction) to "
               "the other side of the equals sign, whether it contains the variable or not.</p>");
    // The second paragraph is needed because a root only undoes a square for values that are not
    // negative: -3 squared is 9, but the root of 9 is 3.
    QTest::newRow("5 SQU")
        << OperatorType::SQU << SolveStrategy::SolveType::SQU
        << QStringLiteral(
               "<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for (or at "
               "least the term it is in) is squared. We want to take the square root of both sides "
               "of the equation. That removes the square on the variable's side.</p><p>All "
               "letters stand for positive numbers, and the squared term is built from them "
               "without any minus sign, so it is positive as well. That is why the square root of "
               "its square gives back exactly this term.</p>");
    QTest::newRow("6 SQT")
        << OperatorType::SQT << SolveStrategy::SolveType::SQT
        << QStringLiteral(
               "<p>The variable <font color=\"red\"><b>%1</b></font> we are looking for (or at "
               "least the term it is in) is inside a square root. We want to square both sides of "
               "the equation. That removes the square root on the variable's side.</p>");
}

// Checks the full hint and the intro on its own for the same strategy, so the hint has to begin
// with exactly the text that solveStrategyIntro() returns.
void TestEquationInfo::solveStrategyText() {
    QFETCH(OperatorType, operatorType);
    QFETCH(SolveStrategy::SolveType, solveType);
    QFETCH(QString, paragraph);

    const QString name = QStringLiteral("c");
    const auto given = strategy(operatorType, name);
    // Confirms the mapping from operator to solve type first; otherwise a wrong mapping would show
    // up below as a puzzling text difference.
    QCOMPARE(given->solveType(), solveType);

    const bool namesVariable = solveType != SolveStrategy::SolveType::UNDEFINED;
    QCOMPARE(paragraph.contains(QLatin1String("%1")), namesVariable);
    // The bare name is inserted, since the paragraph already contains the tags around %1.
    const QString expected = intro(name) + (namesVariable ? paragraph.arg(name) : paragraph);
    QCOMPARE(EquationInfo::solveStrategyText(given), expected);
    QCOMPARE(EquationInfo::solveStrategyIntro(given), intro(name));
}

// The name is "x" because that letter occurs nowhere else in the intro, which makes counting
// single characters meaningful. A name such as "c" would also be found in "color" and "correct".
void TestEquationInfo::introNamesTheVariableOnce() {
    const QString text =
        EquationInfo::solveStrategyIntro(strategy(OperatorType::MUL, QStringLiteral("x")));
    QCOMPARE(text.count(QLatin1Char('x')), 1);
    QVERIFY(text.contains(QLatin1String("<font color=\"red\"><b>x</b></font>. </p><br>")));
    QVERIFY(text.endsWith(QLatin1String("buttons.</p><br>")));
}

// Covers both ways a variable can be absent: a null strategy pointer, which {} creates, and a
// strategy whose variable was never set.
void TestEquationInfo::hintWithoutStrategyOrVariable() {
    // A hint asked for before any step was computed must not crash and names no variable.
    QCOMPARE(EquationInfo::solveStrategyText({}), intro(QString()) + fallback);
    QCOMPARE(EquationInfo::solveStrategyIntro({}), intro(QString()));
    // The solve type is valid here, yet the addition paragraph must not appear, because it would
    // have no name to insert.
    QCOMPARE(EquationInfo::solveStrategyText(strategy(OperatorType::ADD, QString())),
             intro(QString()) + fallback);
}

QTEST_APPLESS_MAIN(TestEquationInfo)
#include "tst_equationinfo.moc"
