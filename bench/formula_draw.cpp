// SPDX-License-Identifier: GPL-3.0-or-later
// Time to draw one equation into a FormulaItem: the steps of Hard tasks, from the task to its
// solution, each set as the item's equation. For the deepest step of each task: the call that
// lays the formula out, and the time from the call to the swap of the frame that shows it,
// beside the floor of creating and showing one plain item from one ready component for every
// part of the formula (each letter, sign, bar, bracket pair and root).
//   bench_formula_draw [--quick] [--samples N]
#include "BenchSupport.h"

#include "formula/FormulaItem.h"
#include "model/Equation.h"
#include "model/Operator.h"
#include "model/Variable.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <random>

namespace {
const char kWindowDocument[] = R"(
import QtQuick 2.9
import QtQuick.Window 2.2
import Pelomar 1.0
Window {
    visible: true
    width: 1000
    height: 700
    color: "white"
    FormulaItem { objectName: "formula"; x: 10; y: 10 }
}
)";

// Hard tasks of the shapes the generator makes: two sides of two operator levels, every
// letter once, no operator of its parent's type.
class HardTasks {
public:
    explicit HardTasks(quint32 seed) : m_rng(seed) {}

    // The steps from the task to its solution.
    QList<QSharedPointer<Equation>> next() {
        m_letters.clear();
        const auto left = tree(2, OperatorType::UNDEFINED);
        const auto right = tree(2, OperatorType::UNDEFINED);
        const auto variable = m_letters.at(draw(int(m_letters.size()) - 1));
        QList<QSharedPointer<Equation>> steps{
            QSharedPointer<Equation>::create(Equation::RelationType::EQUAL, left, right)};
        while (!steps.last()->isSolved(variable) && steps.size() < 20) {
            const auto step = steps.last()->clone();
            if (step->solve(variable).isNull())
                break;
            steps.append(step);
        }
        return steps;
    }

private:
    int draw(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_rng)); }
    QSharedPointer<Expression> letter() {
        m_letters.append(QSharedPointer<Variable>::create(QString(QChar('a' + m_letters.size()))));
        return m_letters.last();
    }
    QSharedPointer<Expression> tree(int depth, OperatorType parent) {
        QVector<OperatorType> types;
        for (OperatorType t :
             {OperatorType::ADD, OperatorType::SUB, OperatorType::MUL, OperatorType::DIV})
            if (t != parent)
                types.append(t);
        const OperatorType type = types.at(draw(types.size()));
        if (depth == 1) {
            const auto l = letter();
            return QSharedPointer<Operator>::create(type, l, letter());
        }
        const bool both = draw(2) == 1;
        const bool leftDeep = both || draw(2) == 1;
        const auto l = leftDeep ? tree(depth - 1, type) : letter();
        const auto r = both || !leftDeep ? tree(depth - 1, type) : letter();
        return QSharedPointer<Operator>::create(type, l, r);
    }

    std::mt19937 m_rng;
    QVector<QSharedPointer<Variable>> m_letters;
};

// The parts a drawing of one item per part would make.
int partsOf(QQuickItem *formula) {
    auto *item = qobject_cast<FormulaItem *>(formula);
    int parts = 0;
    if (item)
        item->layoutInItem().visit([&parts](const FormulaBox &box) {
            if (box.kind != FormulaBox::Kind::Row && box.kind != FormulaBox::Kind::Power)
                ++parts;
        });
    return parts;
}

int depthOf(const QSharedPointer<Expression> &e) {
    const auto op = e.dynamicCast<Operator>();
    return op ? 1 + qMax(depthOf(op->left()), depthOf(op->right())) : 0;
}

// Operator levels of the deeper side.
int depthOf(const Equation &equation) {
    return qMax(depthOf(equation.left()), depthOf(equation.right()));
}

struct Figures {
    QVector<double> ms;
    void add(double value) { ms.append(value); }
    double median() const { return Bench::percentile(ms, 50); }
    void print(const char *what) const {
        std::printf("  %-36s n=%4d  median %7.3f ms  p95 %7.3f ms  max %7.3f ms\n", what,
                    int(ms.size()), Bench::percentile(ms, 50), Bench::percentile(ms, 95),
                    Bench::percentile(ms, 100));
    }
};

int samplesWanted(int argc, char **argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--samples") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return Bench::quick(argc, argv) ? 5 : 300;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
    const int wanted = samplesWanted(argc, argv);
    FormulaItem::registerType();

    QQmlEngine engine;
    QQmlComponent windowComponent(&engine);
    windowComponent.setData(kWindowDocument, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(windowComponent.create()));
    QQuickItem *formula =
        window ? window->findChild<QQuickItem *>(QStringLiteral("formula")) : nullptr;
    if (!formula || !QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "bench_formula_draw: no window: %s\n",
                     qPrintable(windowComponent.errorString()));
        return 1;
    }
    Bench::FrameTimer frames(window.get());
    QQmlComponent plain(&engine);
    plain.setData("import QtQuick 2.9\nRectangle { width: 6; height: 6; color: \"steelblue\" }",
                  QUrl());
    QQuickItem layer(window->contentItem());
    layer.setZ(100);

    HardTasks tasks(20270101);
    Figures deepestCall, deepestFrame, everyCall, floor;
    QVector<double> items, depths;
    for (int task = 0; task < wanted; ++task) {
        const QList<QSharedPointer<Equation>> steps = tasks.next();
        int deepest = 0;
        for (int i = 1; i < steps.size(); ++i) {
            if (depthOf(*steps[i]) >= depthOf(*steps[deepest]))
                deepest = i;
        }
        for (int i = 0; i < steps.size(); ++i) {
            frames.start();
            QElapsedTimer call;
            call.start();
            formula->setProperty("equation", QVariant::fromValue(steps[i]));
            const double callMs = call.nsecsElapsed() / 1e6;
            const double frameMs = frames.waitForFrame();
            if (frameMs < 0) {
                std::fprintf(stderr, "bench_formula_draw: no frame after a drawing\n");
                return 1;
            }
            everyCall.add(callMs);
            if (i != deepest) {
                frames.settle();
                continue;
            }
            deepestCall.add(callMs);
            deepestFrame.add(frameMs);
            const int drawn = partsOf(formula);
            items.append(drawn);
            depths.append(depthOf(*steps[i]));
            frames.settle();

            // The same number of plain items, created and shown in one go.
            QList<QQuickItem *> made;
            frames.start();
            for (int n = 0; n < drawn; ++n) {
                auto *item = qobject_cast<QQuickItem *>(plain.create());
                item->setParentItem(&layer);
                item->setPosition(QPointF(5 + (n % 60) * 8, 400 + (n / 60) * 8));
                made.append(item);
            }
            const double floorMs = frames.waitForFrame();
            qDeleteAll(made);
            frames.settle();
            floor.add(floorMs);
        }
    }

    std::printf("bench/formula_draw: %d Hard tasks, %d cores\n", wanted,
                QThread::idealThreadCount());
    std::printf("  deepest step of each task: %.0f operator levels on its deeper side (median), "
                "%.0f parts (median), %.0f at most\n",
                Bench::percentile(depths, 50), Bench::percentile(items, 50),
                Bench::percentile(items, 100));
    deepestCall.print("deepest step: the call (layout)");
    deepestFrame.print("deepest step: call to frame");
    floor.print("floor (a plain item per part)");
    everyCall.print("every step: the call (layout)");
    const double f = floor.median();
    std::printf("  deepest step call to frame / floor median = %.2f\n",
                f > 0 ? deepestFrame.median() / f : 0.0);
    return 0;
}
