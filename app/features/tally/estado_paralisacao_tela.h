#pragma once

#include "Interfaces/modal_model.h"
#include "api/http_client.h"
#include "components/controles/dropdown_de.h"
#include "listas_paralisacao_tela.h"
#include "paralisacao_model.h"
#include "utils/agora_local.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The stoppage screen of trips of any mode but the maritime: its six lists (what each offers, in which
// order, with which search), the enabling of its fields and buttons, the two time fields and the start and
// finish presses. Its state is the ParalisacaoModel it holds; its lists are a part of their own (listas()).
class EstadoParalisacaoTela : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::ParalisacaoModel *model READ model CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *modalDropdown READ modalDropdown CONSTANT)
    Q_PROPERTY(bool viagemHabilitada READ viagemHabilitada NOTIFY changed)
    Q_PROPERTY(bool veiculoHabilitado READ veiculoHabilitado NOTIFY changed)
    Q_PROPERTY(bool emAbertoHabilitada READ emAbertoHabilitada NOTIFY changed)
    Q_PROPERTY(bool tipoHabilitado READ tipoHabilitado NOTIFY changed)
    // The placeholders' texts, shown in their boxes while one is chosen.
    Q_PROPERTY(QString textoSemParalisacao READ textoSemParalisacao NOTIFY changed)
    Q_PROPERTY(QString textoSemTipo READ textoSemTipo NOTIFY changed)
    // The time fields take a tap only while active; otherwise they are greyed out.
    Q_PROPERTY(bool inicioAtivo READ inicioAtivo NOTIFY changed)
    Q_PROPERTY(bool fimAtivo READ fimAtivo NOTIFY changed)
    Q_PROPERTY(QString rotuloInicio READ rotuloInicio NOTIFY changed)
    // Green: ready. The buttons take every press all the same.
    Q_PROPERTY(bool inicioPronto READ inicioPronto NOTIFY changed)
    Q_PROPERTY(bool fimPronto READ fimPronto NOTIFY changed)

public:
    // The local time now, to the microsecond.
    using Relogio = std::function<IsoDateTime()>;

    explicit EstadoParalisacaoTela(QObject *parent = nullptr);
    EstadoParalisacaoTela(const Servicos &servicos, QObject *parent = nullptr);

    void setRelogio(Relogio relogio) { m_relogio = std::move(relogio); }

    [[nodiscard]] ParalisacaoModel *model() const { return m_model; }
    [[nodiscard]] ListasParalisacaoTela *listas() const { return m_listas; }
    [[nodiscard]] DropdownBusca *modalDropdown() const { return m_listas->modalDropdown(); }
    [[nodiscard]] bool viagemHabilitada() const { return m_model->modalEscolhido(); }
    [[nodiscard]] bool veiculoHabilitado() const { return m_model->viagemEscolhida(); }
    [[nodiscard]] bool emAbertoHabilitada() const;
    [[nodiscard]] bool tipoHabilitado() const;
    [[nodiscard]] QString textoSemParalisacao() const;
    [[nodiscard]] QString textoSemTipo() const { return m_model->defaultTipoParalisacao().descricao; }
    [[nodiscard]] bool inicioAtivo() const;
    [[nodiscard]] bool fimAtivo() const;
    [[nodiscard]] QString rotuloInicio() const;
    [[nodiscard]] bool inicioPronto() const;
    [[nodiscard]] bool fimPronto() const;

    // The time fields' taps: a day and a time of day for the start or the end.
    Q_INVOKABLE void escolherInicio();
    Q_INVOKABLE void escolherFim();
    // The buttons.
    Q_INVOKABLE void iniciar();
    Q_INVOKABLE void finalizar();
    // The same, for a caller that waits until the press has ended.
    [[nodiscard]] QCoro::Task<> escolherHorario(bool inicio);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> enviarInicio(IsoDateTime agora);
    [[nodiscard]] QCoro::Task<> enviarFim(IsoDateTime agora);
    // The stoppage this screen started on the vehicle, as the vehicle's open stoppages give it now, stored in
    // the model. None open (finished meanwhile, or never taken) cannot be edited nor ended: the clerk is told
    // and nothing comes back.
    [[nodiscard]] QCoro::Task<std::optional<ParalisacaoGetModel>> iniciadaAqui();
    void mostrarResposta(const RespostaHttp &resposta, const QString &sucesso);
    void falhaAoCarregar();
    [[nodiscard]] QString nomeUsuario() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    ParalisacaoModel *m_model;
    ListasParalisacaoTela *m_listas = nullptr;
    Relogio m_relogio = &agoraLocal;
};

} // namespace dromik
