// SPDX-License-Identifier: GPL-3.0-or-later
// The table of mistake kinds: every enumerator has a row, the numbers and names that files
// hold stay, and each row's operator agrees with the wrong step and the explanation it gets.

#include "TreeBuilder.h"
#include "explain/EquationInfo.h"
#include "model/MistakeTable.h"
#include "progress/ProgressNames.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace TreeBuilder;

namespace {

// Equations of every shape a kind needs: each operator outermost with the variable in
// either operand, and the sums, differences, products and quotients that hold another
// operation around the variable.
const char *const kFixtures[] = {
    "x+a=c",
    "a+x=c",
    "x*a+b=c",
    "x/a+b=c",
    "x-a=c",
    "a-x=c",
    "x*a-b=c",
    "x/a-b=c",
    "x*a=c",
    "a*x=c",
    "(x+a)*b=c",
    "(x-a)*b=c",
    "x/a=c",
    "a/x=c",
    "(x+a)/b=c",
    "(x-a)/b=c",
    "c=x^2",
    "(x+a)^2=c",
    "sqrt(x)=c",
    "sqrt(x+a)=c",
    // The other side a sum or a product, whose parts a learner may treat one by one.
    "x*a=b+c",
    "x/a=b-c",
    "x^2=a+b",
    "x^2=a*b",
    "sqrt(x)=a+b",
    "sqrt(x)=a/b",
};

// The word in bold with which every explanation names the operation the step undoes.
QString operationWord(OperatorType type) {
    switch (type) {
    case OperatorType::ADD:
        return QStringLiteral("addition");
    case OperatorType::SUB:
        return QStringLiteral("subtraction");
    case OperatorType::MUL:
        return QStringLiteral("multiplication");
    case OperatorType::DIV:
        return QStringLiteral("division");
    case OperatorType::SQU:
        return QStringLiteral("square");
    case OperatorType::SQT:
        return QStringLiteral("square root");
    case OperatorType::UNDEFINED:
        break;
    }
    return QString();
}

} // namespace

class TestMistakeTable : public QObject {
    Q_OBJECT
private slots:
    void storedNumbersAndNamesStay();
    void everyEnumeratorHasARow();
    void lookupsOutsideTheTableFindNothing();

    void everyRow_data();
    void everyRow();
    void rowsHaveTextsOfTheirOwn();
};

// Histories store the numbers and CSV files carry the names: a file written by any
// version must read the same.
void TestMistakeTable::storedNumbersAndNamesStay() {
    const QStringList names{"ADD_INVERSE",
                            "MUL_INVERSE",
                            "SUB_INVERSE",
                            "DIV_INVERSE",
                            "SQU_INVERSE",
                            "SQT_INVERSE",
                            "SUB_INVERSE_THE_REMAINING",
                            "DIV_INVERSE_THE_REMAINING",
                            "ADD_CROSSCHANGE_OPERATOR",
                            "MUL_CROSSCHANGE_OPERATOR",
                            "SUB_CROSSCHANGE_OPERATOR",
                            "DIV_CROSSCHANGE_OPERATOR",
                            "ADD_BEFORE_MUL_SWAP_OPERATOR_ORDER",
                            "SUB_BEFORE_MUL_SWAP_OPERATOR_ORDER",
                            "ADD_BEFORE_DIV_SWAP_OPERATOR_ORDER",
                            "SUB_BEFORE_DIV_SWAP_OPERATOR_ORDER",
                            "ADD_IN_MUL_DISTRIBUTIVE_LAW",
                            "ADD_IN_DIV_DISTRIBUTIVE_LAW",
                            "SUB_IN_MUL_DISTRIBUTIVE_LAW",
                            "SUB_IN_DIV_DISTRIBUTIVE_LAW",
                            "MUL_RECIPROCAL",
                            "MUL_ONE_SUMMAND",
                            "DIV_ONE_SUMMAND",
                            "ADD_SWAPPED_ORDER",
                            "SQU_HALVED",
                            "SQT_DOUBLED",
                            "SQU_ROOT_OF_EACH_SUMMAND",
                            "SQT_SQUARE_OF_EACH_SUMMAND",
                            "SQU_ROOT_OF_ONE_PART",
                            "SQT_SQUARE_OF_ONE_PART",
                            "DIV_RECIPROCAL",
                            "SQT_SQUARE_WITHOUT_BRACKETS"};
    // A new kind takes the next number; none that is stored already changes.
    QVERIFY(MistakeTable::kCount >= names.size());
    for (int number = 1; number <= names.size(); ++number) {
        const MistakeTable::Row *row = MistakeTable::find(static_cast<MistakeType>(number));
        QVERIFY2(row, qPrintable(QString::number(number)));
        QCOMPARE(QString::fromLatin1(row->name), names.at(number - 1));
    }
}

void TestMistakeTable::everyEnumeratorHasARow() {
    const QMetaEnum kinds = QMetaEnum::fromType<MistakeType>();
    QSet<int> enumerated;
    for (int i = 0; i < kinds.keyCount(); ++i) {
        if (kinds.value(i) != int(MistakeType::UNDEFINED_MISTAKE))
            enumerated.insert(kinds.value(i));
    }
    QSet<int> listed;
    for (const MistakeTable::Row &row : MistakeTable::kRows)
        listed.insert(int(row.type));
    QCOMPARE(listed.size(), MistakeTable::kCount);
    QCOMPARE(listed, enumerated);
    QCOMPARE(MistakeTable::kLargestValue, *std::max_element(listed.begin(), listed.end()));
}

void TestMistakeTable::lookupsOutsideTheTableFindNothing() {
    for (const int number : {0, -1, MistakeTable::kLargestValue + 1, 1000}) {
        QCOMPARE(MistakeTable::indexOf(static_cast<MistakeType>(number)), -1);
        QVERIFY(!MistakeTable::find(static_cast<MistakeType>(number)));
    }
    // The CSV writes "none" for a right answer; names match exactly, case and all.
    for (const char *name : {"", "none", "UNDEFINED_MISTAKE", "add_inverse", "ADD_INVERSE ", "ADD",
                             "SUB_IN_DIV_DISTRIBUTIVE_LAW_"})
        QVERIFY2(!MistakeTable::findByName(QString::fromLatin1(name)), name);
}

void TestMistakeTable::everyRow_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < MistakeTable::kCount; ++i)
        QTest::newRow(MistakeTable::kRows[i].name) << i;
}

void TestMistakeTable::everyRow() {
    QFETCH(int, index);
    const MistakeTable::Row &row = MistakeTable::kRows[index];

    // Found by its number and by its name.
    QCOMPARE(MistakeTable::indexOf(row.type), index);
    QCOMPARE(MistakeTable::find(row.type), &row);
    QCOMPARE(MistakeTable::findByName(QString::fromLatin1(row.name)), &row);

    // On an equation whose step undoes that operator, the wrong step can be made, and it
    // is a candidate of its own, not the correct step.
    int made = 0;
    for (const char *fixture : kFixtures) {
        Letters l;
        const EqPtr equation = l.equation(QString::fromLatin1(fixture));
        const VarPtr x = l[QStringLiteral("x")];
        const EqPtr correct = equation->clone();
        const QSharedPointer<SolveStrategy> strategy = correct->solve(x);
        QVERIFY2(strategy, fixture);
        // One numbering: the solve type stored for the step is the operator's number.
        if (int(strategy->solveType()) != int(row.appliesTo))
            continue;
        const EqPtr wrong = equation->clone();
        if (!wrong->solveWrong(x, row.type))
            continue;
        QCOMPARE(wrong->mistakeType(), row.type);
        QVERIFY2(wrong->toString() != correct->toString(), fixture);
        ++made;
    }
    QVERIFY2(made > 0, "no fixture of its operator takes the mistake");

    // The explanation names that operation first, and names the variable where the row
    // says it does.
    const QString variable = QStringLiteral("q");
    const QString text = EquationInfo::mistakeText(row.type, variable);
    const QRegularExpressionMatch bold =
        QRegularExpression(QStringLiteral("<b>([^<]*)</b>")).match(text);
    QVERIFY2(bold.hasMatch(), qPrintable(text));
    QCOMPARE(bold.captured(1), operationWord(row.appliesTo));
    QCOMPARE(text.contains(QLatin1String("<b>q</b>")), row.explanationNamesVariable);
    QVERIFY2(!text.contains(QLatin1String("%1")), qPrintable(text));

    QVERIFY(!ProgressNames::mistake(row.type).isEmpty());
}

// Two rows sharing a text would show the learner the same words for different mistakes.
void TestMistakeTable::rowsHaveTextsOfTheirOwn() {
    QSet<QString> explanations;
    QSet<QString> progressNames;
    for (const MistakeTable::Row &row : MistakeTable::kRows) {
        explanations.insert(EquationInfo::mistakeText(row.type, QStringLiteral("x")));
        progressNames.insert(ProgressNames::mistake(row.type));
    }
    QCOMPARE(explanations.size(), MistakeTable::kCount);
    QCOMPARE(progressNames.size(), MistakeTable::kCount);
}

QTEST_APPLESS_MAIN(TestMistakeTable)
#include "tst_mistaketable.moc"
