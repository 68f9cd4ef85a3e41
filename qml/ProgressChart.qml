// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.9
import QtCharts 2.3

// The share of steps right at the first try, per day of the last 30 days, one line per
// difficulty. The Expert line joins the others once the learner has played Expert.
ChartView {
    id: chart
    objectName: "progressChart"
    antialiasing: true
    legend.alignment: Qt.AlignBottom
    legend.font.pixelSize: 13
    backgroundRoundness: 0
    margins.top: 4
    margins.bottom: 4
    margins.left: 4
    margins.right: 16
    // Month names as the learner's language writes them.
    localizeNumbers: true
    locale: Qt.locale()

    Accessible.role: Accessible.Chart
    Accessible.name: qsTranslate("main", "Right at the first try, per day")
    Accessible.description: summary

    // One sentence per line for a screen reader: the difficulty and its latest day.
    property string summary: ""
    property var expertSeries: null

    DateTimeAxis {
        id: dayAxis
        //: The day under the chart, as Qt's date formats write it: 2 Dec
        format: qsTranslate("main", "d MMM")
        tickCount: 4
        labelsFont.pixelSize: 12
        min: Progress.firstDay
        max: Progress.lastDay
    }
    // Labels of its own: a value axis leaves its labels out when the format holds a "%".
    CategoryAxis {
        id: shareAxis
        min: 0
        max: 100
        labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
        labelsFont.pixelSize: 12
        startValue: 0
        CategoryRange { label: Progress.percentText(0); endValue: 0 }
        CategoryRange { label: Progress.percentText(25); endValue: 25 }
        CategoryRange { label: Progress.percentText(50); endValue: 50 }
        CategoryRange { label: Progress.percentText(75); endValue: 75 }
        CategoryRange { label: Progress.percentText(100); endValue: 100 }
    }

    LineSeries {
        id: easySeries
        objectName: "progressSeries0"
        name: qsTranslate("main", "Easy")
        axisX: dayAxis
        axisY: shareAxis
        color: "#2e7d32"
        width: 2
        pointsVisible: true
    }
    LineSeries {
        id: mediumSeries
        objectName: "progressSeries1"
        name: qsTranslate("main", "Medium")
        axisX: dayAxis
        axisY: shareAxis
        color: "#1565c0"
        width: 2
        pointsVisible: true
    }
    LineSeries {
        id: hardSeries
        objectName: "progressSeries2"
        name: qsTranslate("main", "Hard")
        axisX: dayAxis
        axisY: shareAxis
        color: "#c62828"
        width: 2
        pointsVisible: true
    }

    // The line of a difficulty; null for Expert before it has one.
    function line(difficulty) {
        return [easySeries, mediumSeries, hardSeries, expertSeries][difficulty] || null
    }

    function seriesFor(difficulty, hasPoints) {
        if (difficulty === 0)
            return easySeries
        if (difficulty === 1)
            return mediumSeries
        if (difficulty === 2)
            return hardSeries
        if (difficulty === 3 && !expertSeries && hasPoints) {
            expertSeries = chart.createSeries(ChartView.SeriesTypeLine,
                                              qsTranslate("main", "Expert"), dayAxis, shareAxis)
            expertSeries.objectName = "progressSeries3"
            expertSeries.color = "#6a1b9a"
            expertSeries.width = 2
            expertSeries.pointsVisible = true
        }
        return difficulty === 3 ? expertSeries : null
    }

    function rebuild() {
        var lines = []
        // The list leaves Expert out once its days have passed; its line must not keep them.
        if (expertSeries)
            expertSeries.clear()
        var all = dailySeries
        for (var i = 0; i < all.length; ++i) {
            var series = seriesFor(all[i].difficulty, all[i].points.length > 0)
            if (!series)
                continue
            series.clear()
            var points = all[i].points
            for (var j = 0; j < points.length; ++j)
                series.append(points[j].x, points[j].y)
            if (points.length > 0)
                lines.push(series.name + ": " + Progress.percentText(Math.round(points[points.length - 1].y)))
        }
        summary = lines.join(". ")
    }

    readonly property var dailySeries: Progress.dailySeries
    onDailySeriesChanged: rebuild()
    Component.onCompleted: rebuild()
}
