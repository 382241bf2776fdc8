// The third-party headers most of the kit's and the features' units parse, precompiled once (see
// dromik_precompiled_headers in the top CMakeLists.txt). Only headers that are not ours: an edit of one of
// ours must not rebuild the header and with it every unit. Each unit still includes what it uses, which the
// build without precompiled headers (the lint preset) checks.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QColor>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QJSEngine>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
