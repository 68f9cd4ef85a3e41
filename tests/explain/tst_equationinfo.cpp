#include "explain/EquationInfo.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include <QTest>

// The source texts are the catalogue keys, so they are checked character for character.
namespace {

const QString ruleA = QStringLiteral("<p><u>As a rule, we have to apply the inverse operator to "
                                     "move a term onto the other side.</u></p>");
const QString ruleB = QStringLiteral("<p><u>As a rule, we have to apply the inverse operator to "
                                     "move a term to the other side.</u></p>");
const QString ruleC =
    QStringLiteral("<p><u>As a rule, we have to apply the inverse operator to move a term to the "
                   "other side - but we must not forget, that the remaining part would eventually "
                   "keep a minus - it's safer to do the above.</u></p>");
const QString ruleD = QStringLiteral(
    "<p><u>As a rule, we want to get our variable out of a divisor whenever we can.</u></p>");
const QString ruleE = QStringLiteral("<p><u>As a rule, we have to apply the (correct!) inverse "
                                     "operator to move a term to the other side. </u></p>");
const QString ruleF =
    QStringLiteral("<p><u>As a rule, multiplication and division operators have precedence over "
                   "the addition and subtraction operators ('point before line').</u></p>");
const QString ruleG = QStringLiteral("<p><u>As a rule, we have to obey the sequence of operations "
                                     "and solve the outermost one first.</u></p>");

const QString thatsWrong = QStringLiteral("<p>That's wrong.</p>");
const QString fallback = QStringLiteral("<p>No current solve strategy could be found.</p>");

QString highlighted(const QString &name) {
    return QStringLiteral("<font color=\"red\"><b>") + name + QStringLiteral("</b></font>");
}

QString intro(const QString &name) {
    return QStringLiteral("<p>The above equation is to be solved for the variable ") +
           QStringLiteral("<font color=\"red\"><b>") + name +
           QStringLiteral("</b></font>. </p><br>") +
           QStringLiteral("Choose the (only) correct answer for the given equation from the "
                          "available buttons.</p>") +
           QStringLiteral("<br>");
}

QSharedPointer<SolveStrategy> strategy(OperatorType type, const QString &name) {
    auto result = QSharedPointer<SolveStrategy>::create();
    result->setSolveTypeFromOperator(type);
    if (!name.isNull())
        result->setVariable(QSharedPointer<Variable>::create(name));
    return result;
}

} // namespace

class TestEquationInfo : public QObject {
    Q_OBJECT

private slots:
    void mistakeText_data();
    void mistakeText();
    void mistakeTextOutsideTheKinds_data();
    void mistakeTextOutsideTheKinds();
    void solveStrategyText_data();
    void solveStrategyText();
    void introNamesTheVariableOnce();
    void hintWithoutStrategyOrVariable();
};

void TestEquationInfo::mistakeText_data() {
    QTest::addColumn<MistakeType>("type");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("namesVariable");

    QTest::newRow("1 ADD_INVERSE")
        << MistakeType::ADD_INVERSE
        << QStringLiteral("<p>When solving an <b>addition</b>, the term without our variable %1 "
                          "has been <b>added</b> on the opposite side of the equation.</b></p>")
        << QStringLiteral(
               "<p>An addition can be solved by <b>subtracting</b> the term in question on both "
               "sides of the equals sign. As a result, the term falls away on the original side. "
               "Hence, it has to be subducted on the 'target' side, not added up.</p>")
        << ruleA << true;
    QTest::newRow("2 MUL_INVERSE")
        << MistakeType::MUL_INVERSE
        << QStringLiteral(
               "<p>When solving a <b>multiplication</b>, the term without our variable %1 has been "
               "<b>multiplied</b> on the opposite side of the equation.</b></p>")
        << QStringLiteral(
               "<p>A multiplication can be solved by <b>dividing</b> both sides of the equals sign "
               "by the term in question. As a result, the term falls away on the original side. "
               "Hence, the 'target' side has to be divided by it, not multiplied.</p>")
        << ruleB << true;
    QTest::newRow("3 SUB_INVERSE")
        << MistakeType::SUB_INVERSE
        << QStringLiteral("<p>When solving a <b>subtraction</b>, the relevant term (the "
                          "subtrahend, the right part of the subtraction) has been "
                          "<b>subducted</b> on the opposite side of the equation.</b></p>")
        << QStringLiteral(
               "<p>A subtraction can be solved by <b>adding</b> the term in question to both sides "
               "of the equals sign. As a result, the term falls away on the original side. Hence, "
               "it has to be added to the 'target' side, not subtracted from it.</p>")
        << ruleB << false;
    QTest::newRow("4 DIV_INVERSE")
        << MistakeType::DIV_INVERSE
        << QStringLiteral("<p>When solving a <b>division</b>, the opposite side of the equation "
                          "has been <b>divided</b> by the relevant term (the divisor).</b></p>")
        << QStringLiteral("<p>A division can be solved by <b>multiplying</b> both sides of the "
                          "equals sign with the divisor (which is the lower part of a fraction). "
                          "As a result, the term falls away on the original side. Hence, it has to "
                          "be multiplied to the 'target' side.</p>")
        << ruleB << false;
    QTest::newRow("5 SQU_INVERSE")
        << MistakeType::SQU_INVERSE
        << QStringLiteral("<p>When solving a <b>square</b>, the other side of the equation has "
                          "been <b>squared</b>.</p>")
        << QStringLiteral("<p>A square can be solved by taking the <b>square root</b> on both "
                          "sides of the equals sign. As a result, the square falls away on the "
                          "original side, the 'target' will be in a square root.</p>")
        << ruleB << false;
    QTest::newRow("6 SQT_INVERSE")
        << MistakeType::SQT_INVERSE
        << QStringLiteral("<p>When solving a <b>square root</b>, we have taken the square root of "
                          "the equation's opposite side.</b></p>")
        << QStringLiteral("<p>A square root can be solved by taking the <b>square</b> on both "
                          "sides of the equals sign. As a result, the square root falls away on "
                          "the original side, the 'target' will be squared.</p>")
        << ruleB << false;
    QTest::newRow("7 SUB_INVERSE_THE_REMAINING")
        << MistakeType::SUB_INVERSE_THE_REMAINING
        << QStringLiteral(
               "<p>To solve this <b>subtraction</b>, we have moved the minuend (left part of a "
               "subtraction) to the opposite side of the equation. Our variable %1 is in the "
               "subtrahend, that' ok. But we've just ignored the fact, that the remaining term was "
               "subtracted, not added - so the remaining subtrahend is lacking the '-'.</b></p>")
        << QStringLiteral("<p>In order to avoid mistakes like this one, you should prefer moving "
                          "the subtrahend to the other side.</p>")
        << ruleC << true;
    QTest::newRow("8 DIV_INVERSE_THE_REMAINING")
        << MistakeType::DIV_INVERSE_THE_REMAINING
        << QStringLiteral(
               "<p>To solve this <b>division</b>, we have moved the numerator (upper part of a "
               "fraction) to the opposite side of the equation. Our variable %1 is in the divisor "
               "(lower part), so that seems to make sense. But we've just ignored the fact, that "
               "the remaining term is still a divisor, the numerator now being '1'. The remaining "
               "term still has to be written beneath a fraction line.</b></p>")
        << QStringLiteral("<p>In order to avoid mistakes like this one, you should prefer moving "
                          "the divisor to the other side.</p>")
        << ruleD << true;
    QTest::newRow("9 ADD_CROSSCHANGE_OPERATOR")
        << MistakeType::ADD_CROSSCHANGE_OPERATOR
        << QStringLiteral("<p>To solve this <b>addition</b>, we have moved the summand, that did "
                          "not contain our variable %1 to the opposite side of the equation. But "
                          "instead of subtracting it there, it appears as a divisor.</b></p>")
        << QStringLiteral("<p>The inverse operator for addition is subtraction.</p>") << ruleE
        << true;
    QTest::newRow("10 MUL_CROSSCHANGE_OPERATOR")
        << MistakeType::MUL_CROSSCHANGE_OPERATOR
        << QStringLiteral("<p>To solve this <b>multiplication</b>, we have moved the factor, that "
                          "did not contain our variable %1 to the opposite side of the equation. "
                          "But instead of dividing that side by it, we have subtracted it.</b></p>")
        << QStringLiteral("<p>The inverse operator for multiplication is division.</p>") << ruleE
        << true;
    QTest::newRow("11 SUB_CROSSCHANGE_OPERATOR")
        << MistakeType::SUB_CROSSCHANGE_OPERATOR
        << QStringLiteral("<p>To solve this <b>subtraction</b>, we have moved the minuend (left "
                          "part of a subtraction) to the opposite side of the equation. But "
                          "instead of adding it there, we've multiplied that side by it.</b></p>")
        << QStringLiteral("<p>The inverse operator for subtraction is addition.</p>") << ruleE
        << false;
    QTest::newRow("12 DIV_CROSSCHANGE_OPERATOR")
        << MistakeType::DIV_CROSSCHANGE_OPERATOR
        << QStringLiteral("<p>To solve this <b>division</b>, we have moved the divisor (lower part "
                          "of a fraction) to the opposite side of the equation. But instead of "
                          "multiplying by it, we've added it there.</b></p>")
        << QStringLiteral("<p>The inverse operator for division is multiplication.</p>") << ruleE
        << false;
    QTest::newRow("13 ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER")
        << MistakeType::ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER
        << QStringLiteral(
               "<p>To solve this <b>addition</b> that contains a multiplication, we have moved one "
               "factor of the latter to the opposite side of the equation.</b></p>")
        << QStringLiteral(
               "<p>We have to solve the addition first, because the product has stronger links and "
               "has to be seen as one summand in the ('outer') sum.</p>")
        << ruleF << false;
    QTest::newRow("14 SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER")
        << MistakeType::SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER
        << QStringLiteral(
               "<p>To solve this <b>subtraction</b> that contains a multiplication, we have moved "
               "one factor of the latter to the opposite side of the equation.</b></p>")
        << QStringLiteral(
               "<p>We have to solve the subtraction first, because the product has stronger links "
               "and has to be seen as one part of the ('outer') subtraction.</p>")
        << ruleF << false;
    QTest::newRow("15 ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER")
        << MistakeType::ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER
        << QStringLiteral(
               "<p>To solve this <b>addition</b> that contains a division, we have moved the "
               "divisor (lower part of a fraction) to the opposite side of the equation.</b></p>")
        << QStringLiteral(
               "<p>We have to solve the addition first, because the division has stronger links "
               "and has to be seen as one summand in the ('outer') sum.</p>")
        << ruleF << false;
    QTest::newRow("16 SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER")
        << MistakeType::SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER
        << QStringLiteral(
               "<p>To solve this <b>subtraction</b> that contains a division, we have moved the "
               "divisor (lower part of a fraction) to the opposite side of the equation.</b></p>")
        << QStringLiteral(
               "<p>We have to solve the subtraction first, because the division has stronger links "
               "and has to be seen as one part of the ('outer') subtraction.</p>")
        << ruleF << false;
    QTest::newRow("17 ADD_IN_MUL_DISTRIBUTIVE_LAW")
        << MistakeType::ADD_IN_MUL_DISTRIBUTIVE_LAW
        << QStringLiteral(
               "<p>To solve this <b>multiplication</b> that contains an addition, we have moved a "
               "part of the addition to the opposite side of the equation.</b></p>")
        << QStringLiteral("<p>We have to solve the multiplication first, because it contains the "
                          "addition as one factor (in brackets).</p>")
        << ruleG << false;
    QTest::newRow("18 ADD_IN_DIV_DISTRIBUTIVE_LAW")
        << MistakeType::ADD_IN_DIV_DISTRIBUTIVE_LAW
        << QStringLiteral(
               "<p>To solve this <b>division</b> that contains an addition, we have moved a part "
               "of the addition to the opposite side of the equation.</b></p>")
        << QStringLiteral("<p>We have to solve the division first, because it contains the "
                          "addition as just one part (above or beneath the fraction line).</p>")
        << ruleG << false;
    QTest::newRow("19 SUB_IN_MUL_DISTRIBUTIVE_LAW")
        << MistakeType::SUB_IN_MUL_DISTRIBUTIVE_LAW
        << QStringLiteral("<p>To solve this <b>multiplication</b> that contains a subtraction, we "
                          "have moved the subtrahend (right part of the subtraction) to the "
                          "opposite side of the equation.</b></p>")
        << QStringLiteral("<p>We have to solve the multiplication first, because it contains the "
                          "subtraction as one factor (in brackets).</p>")
        << ruleG << false;
    QTest::newRow("20 SUB_IN_DIV_DISTRIBUTIVE_LAW")
        << MistakeType::SUB_IN_DIV_DISTRIBUTIVE_LAW
        << QStringLiteral("<p>To solve this <b>division</b> that contains a subtraction, we have "
                          "moved the subtrahend (right part of the subtraction) to the opposite "
                          "side of the equation.</b></p>")
        << QStringLiteral("<p>We have to solve the division first, because it contains the "
                          "subtraction as just one part (above or beneath the fraction line).</p>")
        << ruleG << false;
}

void TestEquationInfo::mistakeText() {
    QFETCH(MistakeType, type);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, rule);
    QFETCH(bool, namesVariable);

    const QString name = QStringLiteral("y");
    const QString text = EquationInfo::mistakeText(type, name);

    QCOMPARE(first.contains(QLatin1String("%1")), namesVariable);
    const QString expectedFirst = namesVariable ? first.arg(highlighted(name)) : first;
    const QString nbsp = QStringLiteral("&nbsp;");
    QCOMPARE(text, expectedFirst + nbsp + thatsWrong + nbsp + second + nbsp + rule);

    QCOMPARE(text.count(nbsp), 3);
    QVERIFY(!text.contains(QLatin1String("%1")));
    QCOMPARE(text.count(highlighted(name)), namesVariable ? 1 : 0);
}

void TestEquationInfo::mistakeTextOutsideTheKinds_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("UNDEFINED_MISTAKE") << 0;
    QTest::newRow("21") << 21;
    QTest::newRow("-1") << -1;
}

void TestEquationInfo::mistakeTextOutsideTheKinds() {
    QFETCH(int, kind);
    QVERIFY(
        EquationInfo::mistakeText(static_cast<MistakeType>(kind), QStringLiteral("x")).isEmpty());
}

void TestEquationInfo::solveStrategyText_data() {
    QTest::addColumn<OperatorType>("operatorType");
    QTest::addColumn<SolveStrategy::SolveType>("solveType");
    QTest::addColumn<QString>("paragraph");

    QTest::newRow("0 UNDEFINED") << OperatorType::UNDEFINED << SolveStrategy::SolveType::UNDEFINED
                                 << QStringLiteral(
                                        "<p>No current solve strategy could be found.</p>");
    QTest::newRow("1 ADD")
        << OperatorType::ADD << SolveStrategy::SolveType::ADD
        << QStringLiteral("<p>The variable <font color=\"red\"><b> %1 </b></font> we look for is "
                          "part of an addition here. We want to move the part without our variable "
                          "onto the other side of the equation mark.</p>");
    QTest::newRow("2 SUB")
        << OperatorType::SUB << SolveStrategy::SolveType::SUB
        << QStringLiteral("<p>The variable <font color=\"red\"><b>%1</b></font> we look for is "
                          "part of a subtraction here. We want to move the subtrahend (right part "
                          "of the subtraction) onto the other side of the equation mark - no "
                          "matter if it contains the variable or not.</p>");
    QTest::newRow("3 MUL")
        << OperatorType::MUL << SolveStrategy::SolveType::MUL
        << QStringLiteral("<p>The variable <font color=\"red\"><b>%1</b></font> we look for is "
                          "part of a multiplication here. We want to move the part without our "
                          "variable onto the other side of the equation mark.</p>");
    QTest::newRow("4 DIV") << OperatorType::DIV << SolveStrategy::SolveType::DIV
                           << QStringLiteral(
                                  "<p>The variable <font color=\"red\"><b>%1</b></font> we look "
                                  "for is part of a division here. We want to move the divisor "
                                  "(lower part of a fraction) onto the other side of the equation "
                                  "mark - no matter if it contains the variable or not.</p>");
    QTest::newRow("5 SQU")
        << OperatorType::SQU << SolveStrategy::SolveType::SQU
        << QStringLiteral(
               "<p>The variable <font color=\"red\"><b>%1</b></font> we look for (or at least the "
               "term where it's in) is squared. We want to take the square root on both sides of "
               "the equation. That eliminates the square on the variable's side.</p>");
    QTest::newRow("6 SQT")
        << OperatorType::SQT << SolveStrategy::SolveType::SQT
        << QStringLiteral(
               "<p>The variable <font color=\"red\"><b>%1</b></font> we look for (or at least the "
               "term where it's in) is inside a square root. We want to square both sides of the "
               "equation. That eliminates the square root on the variable's side.</p>");
}

void TestEquationInfo::solveStrategyText() {
    QFETCH(OperatorType, operatorType);
    QFETCH(SolveStrategy::SolveType, solveType);
    QFETCH(QString, paragraph);

    const QString name = QStringLiteral("c");
    const auto given = strategy(operatorType, name);
    QCOMPARE(given->solveType(), solveType);

    const bool namesVariable = solveType != SolveStrategy::SolveType::UNDEFINED;
    QCOMPARE(paragraph.contains(QLatin1String("%1")), namesVariable);
    const QString expected = intro(name) + (namesVariable ? paragraph.arg(name) : paragraph);
    QCOMPARE(EquationInfo::solveStrategyText(given), expected);
    QCOMPARE(EquationInfo::solveStrategyIntro(given), intro(name));
}

void TestEquationInfo::introNamesTheVariableOnce() {
    const QString text =
        EquationInfo::solveStrategyIntro(strategy(OperatorType::MUL, QStringLiteral("x")));
    QCOMPARE(text.count(QLatin1Char('x')), 1);
    QVERIFY(text.contains(QLatin1String("<font color=\"red\"><b>x</b></font>. </p><br>")));
    QVERIFY(text.endsWith(QLatin1String("buttons.</p><br>")));
}

void TestEquationInfo::hintWithoutStrategyOrVariable() {
    // A hint asked for before any step was computed must not crash and names no variable.
    QCOMPARE(EquationInfo::solveStrategyText({}), intro(QString()) + fallback);
    QCOMPARE(EquationInfo::solveStrategyIntro({}), intro(QString()));
    QCOMPARE(EquationInfo::solveStrategyText(strategy(OperatorType::ADD, QString())),
             intro(QString()) + fallback);
}

QTEST_APPLESS_MAIN(TestEquationInfo)
#include "tst_equationinfo.moc"
