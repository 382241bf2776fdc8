#pragma once

#include "Interfaces/modal_model.h"
#include "Interfaces/viagem_tally.h"
#include "components/controles/item_dropdown.h"
#include "utils/carregado.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

class Api;
class ApiPessoas;
class EstadoCarga;
class SessaoUsuario;
class UiPort;
struct Servicos;

// What the tally hub hands to each of its screens: the modal and the trip chosen there, as the records'
// JSON texts, with the services every tally screen works through. A screen derives from it and acts once
// both are set.
class EscolhaTally : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the tally screens")
    Q_PROPERTY(QString modalJson WRITE setModalJson READ modalJson NOTIFY escolhaChanged)
    Q_PROPERTY(QString viagemJson WRITE setViagemJson READ viagemJson NOTIFY escolhaChanged)

public:
    EscolhaTally(const Servicos &servicos, QObject *parent);

    [[nodiscard]] QString modalJson() const { return m_modal.toJson(); }
    [[nodiscard]] QString viagemJson() const { return m_viagem.toJson(); }
    void setModalJson(const QString &json);
    void setViagemJson(const QString &json);
    void setEscolha(const ModalModel &modal, const ViagemTallyModel &viagem);

    [[nodiscard]] const ModalModel &modal() const { return m_modal; }
    [[nodiscard]] const ViagemTallyModel &viagem() const { return m_viagem; }

Q_SIGNALS:
    void escolhaChanged();
    // The screen's main load began, or the newest one ended.
    void aEsperaChanged();
    // A list of people came in.
    void pessoasChanged();

protected:
    // Without a login there is nobody to ask (a screen loaded on its own).
    [[nodiscard]] bool logado() const;
    // The clerk's login, and the name the server shows for it; empty without a login.
    [[nodiscard]] QString username() const;
    [[nodiscard]] QString nomeUsuario() const;
    // A message titled "Sucesso" or "Erro" with "Ok", which a tap outside does not close, not waited for: the
    // screen goes on behind it.
    void mostrarSucesso(const QString &texto);
    void mostrarErro(const QString &texto);

    // The screen's one main load, the one the clerk waits for (an EstadoCarga), started again at each new
    // choice: aEspera() holds from its start until the newest load ends. The load drops an answer asked for
    // under an older one with a GuardaResposta on m_carga.
    void carregarAEspera(const QString &nome, std::function<QCoro::Task<>()> carga);
    [[nodiscard]] bool aEspera() const;
    // For a press that decides on what the main load brought: a load that failed (or still runs) is loaded
    // again first; false when it fails again, which is told as every failure of the main load is.
    [[nodiscard]] QCoro::Task<bool> cargaGarantida();
    // The same for a press that writes on the trip: an operation still out on it (a screen left meanwhile, or
    // this one's former press) ends first, and the main load runs again after it, whose data it may have
    // changed.
    [[nodiscard]] QCoro::Task<bool> cargaAposOperacoes();

    using ConsultaPessoas = QCoro::Task<Carregado<QList<ItemDropdown>>> (ApiPessoas::*)();
    // Fills `destino`, a list of the screen, with people (crews, responsibles) once they come: a lookup started
    // and not waited for, logged under `nome` if it fails.
    void carregarPessoas(const QString &nome, ConsultaPessoas consulta, QList<ItemDropdown> &destino);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    ModalModel m_modal;
    ViagemTallyModel m_viagem;
    GeracaoEscolha m_carga; // one per main load

private:
    // The main load as given, run again after an operation on the trip.
    QString m_nomeCarga;
    std::function<QCoro::Task<>()> m_cargaPrincipal;

    [[nodiscard]] QCoro::Task<> lerPessoas(ConsultaPessoas consulta, QList<ItemDropdown> *destino);

    // Made at the first main load, named after it. A load that raises (a reply that does not read) is logged and
    // told to the clerk: the screen shows what it has, never an empty list as if the trip had nothing.
    EstadoCarga *m_espera = nullptr;
};

} // namespace dromik
