// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThread>

#include <functional>
#include <utility>

// A thread that runs one function. Not QThread::create: its std::future pulls the dynamic
// loader in as a library of its own.
class TaskThread : public QThread {
public:
    explicit TaskThread(std::function<void()> task) : m_task(std::move(task)) {}

protected:
    void run() override { m_task(); }

private:
    std::function<void()> m_task;
};
