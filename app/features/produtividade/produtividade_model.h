#pragma once

#include "Interfaces/produtividade.h"
#include "Interfaces/viagem.h"
#include "components/controles/dropdown_de.h"
#include "produtividade_registro.h"
#include "utils/guarda_resposta.h"
#include "utils/iso_date_time.h"
#include "utils/temporizador.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>
#include <memory>

namespace dromik {

class AcaoOcupada;
class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The productivity panel of a train trip: the figures the reports service computes for it (the balance of
// moves is worked out here), refreshed a minute after the previous refresh ended, and one unloading move of
// the chosen gantry crane registered per tap (its part `registro`). Not the figures record, which shares the
// screen's name.
class ProdutividadeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::ProdutividadeRegistro *registro READ registro CONSTANT)
    Q_PROPERTY(bool temViagem READ temViagem NOTIFY changed)
    Q_PROPERTY(dromik::ProdutividadeModel::SituacaoMeta situacaoMeta READ situacaoMeta NOTIFY changed)
    Q_PROPERTY(QString vagoesHora READ vagoesHora NOTIFY changed)
    Q_PROPERTY(QString quantidadeVagoes READ quantidadeVagoes NOTIFY changed)
    Q_PROPERTY(QString vagoesDescarregados READ vagoesDescarregados NOTIFY changed)
    Q_PROPERTY(QString textoMeta READ textoMeta NOTIFY changed)
    Q_PROPERTY(QString metaAjustada READ metaAjustada NOTIFY changed)
    Q_PROPERTY(QString movimentosHora READ movimentosHora NOTIFY changed)
    Q_PROPERTY(QString saldoMovimentos READ saldoMovimentos NOTIFY changed)
    Q_PROPERTY(QString metaTermino READ metaTermino NOTIFY changed)
    Q_PROPERTY(QString previsaoTermino READ previsaoTermino NOTIFY changed)
    Q_PROPERTY(QString tempoUtilizado READ tempoUtilizado NOTIFY changed)
    Q_PROPERTY(QString tempoRestante READ tempoRestante NOTIFY changed)
    Q_PROPERTY(QString chegada READ chegada NOTIFY changed)
    Q_PROPERTY(QString posicionamento READ posicionamento NOTIFY changed)
    Q_PROPERTY(QString inicio READ inicio NOTIFY changed)
    Q_PROPERTY(QString fim READ fim NOTIFY changed)

public:
    // How "VG/H" stands against the goal: no figures yet, reached, below.
    enum class SituacaoMeta { SemDados, Atingida, Abaixo };
    Q_ENUM(SituacaoMeta)

    static constexpr std::chrono::seconds intervaloAtualizacao{60};

    // The 15 texts of the panel.
    struct Campos {
        QString vagoesHora;
        QString quantidadeVagoes;
        QString vagoesDescarregados;
        QString meta;
        QString metaAjustada;
        QString movimentosHora;
        QString saldoMovimentos;
        QString metaTermino;
        QString previsaoTermino;
        QString tempoUtilizado;
        QString tempoRestante;
        QString chegada;
        QString posicionamento;
        QString inicio;
        QString fim;

        friend bool operator==(const Campos &, const Campos &) = default;
    };

    explicit ProdutividadeModel(QObject *parent = nullptr);
    // The refresh counts on `temporizador`, which starts at once.
    ProdutividadeModel(const Servicos &servicos, std::unique_ptr<Temporizador> temporizador, QObject *parent = nullptr);
    ~ProdutividadeModel() override;

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] ProdutividadeRegistro *registro() const { return m_registro; }
    [[nodiscard]] bool temViagem() const { return m_viagem.id != 0; }
    [[nodiscard]] SituacaoMeta situacaoMeta() const;
    [[nodiscard]] const Campos &campos() const { return m_campos; }
    [[nodiscard]] QString vagoesHora() const { return m_campos.vagoesHora; }
    [[nodiscard]] QString quantidadeVagoes() const { return m_campos.quantidadeVagoes; }
    [[nodiscard]] QString vagoesDescarregados() const { return m_campos.vagoesDescarregados; }
    [[nodiscard]] QString textoMeta() const { return m_campos.meta; }
    [[nodiscard]] QString metaAjustada() const { return m_campos.metaAjustada; }
    [[nodiscard]] QString movimentosHora() const { return m_campos.movimentosHora; }
    [[nodiscard]] QString saldoMovimentos() const { return m_campos.saldoMovimentos; }
    [[nodiscard]] QString metaTermino() const { return m_campos.metaTermino; }
    [[nodiscard]] QString previsaoTermino() const { return m_campos.previsaoTermino; }
    [[nodiscard]] QString tempoUtilizado() const { return m_campos.tempoUtilizado; }
    [[nodiscard]] QString tempoRestante() const { return m_campos.tempoRestante; }
    [[nodiscard]] QString chegada() const { return m_campos.chegada; }
    [[nodiscard]] QString posicionamento() const { return m_campos.posicionamento; }
    [[nodiscard]] QString inicio() const { return m_campos.inicio; }
    [[nodiscard]] QString fim() const { return m_campos.fim; }

    [[nodiscard]] const Viagem &viagem() const { return m_viagem; }
    // The generation of the trip chosen: what was asked under another trip is dropped.
    [[nodiscard]] const GeracaoEscolha &escolhaViagem() const { return m_escolhaViagem; }
    [[nodiscard]] const Produtividade &produtividade() const { return m_produtividade; }
    [[nodiscard]] JsonNumber meta() const { return m_meta; }
    [[nodiscard]] JsonNumber vagoeshora() const { return m_vagoeshora; }
    // The moves still to make: wagons times moves per wagon, less the moves made.
    [[nodiscard]] qint64 saldo() const;

    // The trips the list offers: train trips with a goal, the latest first.
    [[nodiscard]] static QList<Viagem> viagensComMeta(QList<Viagem> viagens);
    // 12, 12.0, 2.3333333333333335: the kind the server sent kept.
    [[nodiscard]] static QString textoDoNumero(const JsonNumber &numero);

    // Loads a newly chosen trip's figures behind the waiting dialog; completes once they are shown.
    [[nodiscard]] QCoro::Task<> changeViagem(Viagem viagem);
    // Reloads the chosen trip's figures; failures reach the log only.
    [[nodiscard]] QCoro::Task<> chamaProdutividade();
    void clearDados();
    void setMeta(JsonNumber meta);
    void setVagoeshora(JsonNumber vagoeshora);

Q_SIGNALS:
    void changed();

private:
    enum class Preenchimento { Escolha, Atualizacao };

    void aplicar(const Produtividade &produtividade, Preenchimento preenchimento);
    void agendarAtualizacao();
    void atualizacaoPeriodica();
    [[nodiscard]] QCoro::Task<QList<Viagem>> carregarViagens();

    Api &m_api;
    UiPort *m_ui;
    std::unique_ptr<Temporizador> m_temporizador;

    Viagem m_viagem;
    Produtividade m_produtividade;
    JsonNumber m_meta;
    JsonNumber m_vagoeshora;
    Campos m_campos;
    // Figures asked for a trip the clerk has since left are dropped.
    GeracaoEscolha m_escolhaViagem;

    DropdownDe<Viagem> m_viagens;
    ProdutividadeRegistro *m_registro;
};

} // namespace dromik
