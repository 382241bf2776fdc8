#pragma once

#include "Interfaces/mao_de_obra.h"
#include "utils/guarda_resposta.h"
#include "utils/temporizador.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace dromik {

class Api;

// The R.E/CPF lookup of the request form: the workers whose R.E or CPF holds the field's text, looked up
// once the clerk paused typing, and offered below the field. Only the answer to the text still in the field
// counts; the last results stay until a change of session.
class MaoDeObraBusca : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MaoDeObraModel")
    // The R.E of each result of the last lookup, while the field holds more than blanks.
    Q_PROPERTY(QStringList opcoes READ opcoes NOTIFY opcoesChanged)

public:
    using AoEscolher = std::function<void(const ColaboradorMaoDeObra &)>;

    // The lookup waits this long after the last change of the text.
    static constexpr std::chrono::milliseconds pausaDaBusca{500};

    MaoDeObraBusca(Api &api, std::unique_ptr<Temporizador> pausa, QObject *parent);
    ~MaoDeObraBusca() override;

    // What to do with the worker of an option chosen.
    void setAoEscolher(AoEscolher aoEscolher) { m_aoEscolher = std::move(aoEscolher); }

    [[nodiscard]] QStringList opcoes() const { return m_opcoes; }
    [[nodiscard]] const QList<ColaboradorMaoDeObra> &resultadosBusca() const { return m_resultados; }
    // The worker whose R.E is `re`, when the last lookup found exactly one.
    [[nodiscard]] std::optional<ColaboradorMaoDeObra> unicoComRe(const QString &re) const;

    // Each change of the field's text.
    Q_INVOKABLE void textoBuscaMudou(const QString &texto);
    // An option chosen (a tap, or Enter on the highlighted one).
    Q_INVOKABLE void escolherOpcao(int indice);

    // A change of session: the waiting lookup, the answers on their way and the results dropped.
    void reiniciar();

Q_SIGNALS:
    void opcoesChanged();

private:
    [[nodiscard]] QCoro::Task<> buscar(QString texto);
    void setOpcoes(QStringList opcoes);

    Api &m_api;
    std::unique_ptr<Temporizador> m_pausa;
    AoEscolher m_aoEscolher;
    QString m_textoBusca; // of the last lookup
    QList<ColaboradorMaoDeObra> m_resultados;
    QStringList m_opcoes;
    GeracaoEscolha m_sessao; // a change of session drops the answers asked before it
};

} // namespace dromik
