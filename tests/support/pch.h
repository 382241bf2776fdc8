// The tests' precompiled header: the kit's and what the test programs add to it (Qt Test, Qt Quick's
// scene classes). See app/pch.h.
#pragma once

#include "../../app/pch.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <map>
