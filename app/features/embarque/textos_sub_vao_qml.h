#pragma once

// The sub-bay texts the views bind to, so that the screens and the models say the same thing.

#include "situacao_sub_vao.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace dromik::embarque {

class TextosSubVao : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // SituacaoSubVao as QML sees it, with Nenhuma for no sub-bay chosen.
    enum Situacao {
        Nenhuma = -1,
        Livre = static_cast<int>(SituacaoSubVao::livre),
        MesmaRemessa = static_cast<int>(SituacaoSubVao::mesmaRemessa),
        OutraRemessa = static_cast<int>(SituacaoSubVao::outraRemessa),
    };
    Q_ENUM(Situacao)

    using QObject::QObject;

    [[nodiscard]] Q_INVOKABLE QString ajuda(dromik::embarque::TextosSubVao::Situacao situacao,
                                            const QString &nomeSubVao, const QString &remessa) const;
};

} // namespace dromik::embarque
