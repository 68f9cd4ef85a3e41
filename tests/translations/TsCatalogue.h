// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The committed .ts source of a catalogue, read as lupdate wrote it.

#include <QFile>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

namespace TsCatalogue {

// Reads a .ts catalogue in one pass over its XML into a flat list of messages, each taking the
// context named last before it and stored once its translation element is reached.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = true;
};

inline QVector<Message> read(const QString &path) {
    QVector<Message> messages;
    QFile file(path);
    // A file that cannot be opened gives the same empty list as one without messages, so a caller
    // has to check the count.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message();
            current.context = context;
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A type attribute such as "unfinished" marks an entry that is not done; a finished
            // one has no type.
            current.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            current.translation = xml.readElementText();
            // The entry is stored here, so its source and comment must stand before the
            // translation.
            messages.append(current);
        }
    }
    return messages;
}

} // namespace TsCatalogue
