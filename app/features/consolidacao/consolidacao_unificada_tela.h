#pragma once

#include "components/controles/fonte_de_fotos.h"
#include "consolidacao_unificada_escolhas.h"
#include "consolidacao_unificada_model.h"
#include "saida_da_consolidacao.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class AcaoOcupada;

// What the wizard's screen shows around its model: the step cards' state and texts and the pending lists; the
// delivery line and container drop-downs are its part `escolhas`, the guard against leaving with containers
// not yet approved its part `saida`.
class ConsolidacaoUnificadaTela : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::ConsolidacaoUnificadaModel *modelo READ modelo CONSTANT)
    Q_PROPERTY(dromik::ConsolidacaoUnificadaEscolhas *escolhas READ escolhas CONSTANT)
    Q_PROPERTY(dromik::SaidaDaConsolidacao *saida READ saida CONSTANT)
    Q_PROPERTY(bool temLinha READ temLinha NOTIFY changed)
    Q_PROPERTY(bool temItens READ temItens NOTIFY changed)
    Q_PROPERTY(bool temItemEscolhido READ temItemEscolhido NOTIFY changed)
    Q_PROPERTY(QString informacaoContainer READ informacaoContainer NOTIFY changed)
    Q_PROPERTY(QStringList pendenciasContainer READ pendenciasContainer NOTIFY changed)
    // What step 1's pending-actions box shows: with no line chosen, only that a booking is to be chosen.
    Q_PROPERTY(QStringList caixaPendenciasContainer READ caixaPendenciasContainer NOTIFY changed)
    Q_PROPERTY(QStringList pendenciasRemessa READ pendenciasRemessa NOTIFY changed)
    Q_PROPERTY(QVariantMap resumoContainer READ resumoContainer NOTIFY changed)
    Q_PROPERTY(QVariantList resumoRemessa READ resumoRemessa NOTIFY changed)
    Q_PROPERTY(QVariantList resumoCargaFisica READ resumoCargaFisica NOTIFY changed)
    Q_PROPERTY(bool seloEmBranco READ seloEmBranco NOTIFY changed)
    // Bumped at every change: bindings over the invokables below read it to be redone.
    Q_PROPERTY(int revisao READ revisao NOTIFY changed)

public:
    explicit ConsolidacaoUnificadaTela(QObject *parent = nullptr);
    explicit ConsolidacaoUnificadaTela(const Servicos &servicos, QObject *parent = nullptr);
    ~ConsolidacaoUnificadaTela() override;

    [[nodiscard]] ConsolidacaoUnificadaModel *modelo() const { return m_modelo; }
    [[nodiscard]] ConsolidacaoUnificadaEscolhas *escolhas() const { return m_escolhas; }
    [[nodiscard]] SaidaDaConsolidacao *saida() const { return m_saida; }
    [[nodiscard]] bool temLinha() const { return m_modelo->bookingSelecionado().has_value(); }
    [[nodiscard]] bool temItens() const { return !m_modelo->itens().isEmpty(); }
    [[nodiscard]] int revisao() const { return m_revisao; }
    [[nodiscard]] bool temItemEscolhido() const { return m_modelo->itemSelecionado().has_value(); }

    // --- step 1
    [[nodiscard]] QString informacaoContainer() const;
    [[nodiscard]] QStringList pendenciasContainer() const;
    [[nodiscard]] QStringList caixaPendenciasContainer() const;
    [[nodiscard]] QVariantMap resumoContainer() const;
    // How many of the three fields stand on one row in this width.
    Q_INVOKABLE [[nodiscard]] static int camposPorLinha(qreal largura);
    Q_INVOKABLE void digitarContainer(const QString &texto);

    // --- the photo sections of steps 2, 4 and 5, by photo index (0 to 5)
    // One tile per index: indice, numero (1 to 6), rotulo ("Foto 1"), estado ("local": taken here;
    // "guardada": the server's picture, not retaken; "concluida": recorded by the server's flag; "pendente")
    // and endereco, the picture's image address ("" when there is none to show).
    Q_INVOKABLE [[nodiscard]] QVariantList fotosDaSecao(const QList<int> &indices) const;
    Q_INVOKABLE [[nodiscard]] int fotosPresentes(const QList<int> &indices) const;
    // Asks the clerk for a picture and puts it in the slot; one request at a time.
    Q_INVOKABLE void adicionarFoto(int index);
    [[nodiscard]] QCoro::Task<> doAdicionarFoto(int index);
    Q_INVOKABLE void removerFoto(int index);

    // --- step 3: lot, units per container, weight, bay and sub-bay, each {rotulo, icone, valor}
    [[nodiscard]] QVariantList resumoCargaFisica() const;
    [[nodiscard]] QString quantidadeUnidades() const;
    // Two tiles on a row above 520 points, else one.
    Q_INVOKABLE [[nodiscard]] static int tilesPorLinha(qreal largura);

    // --- step 5
    [[nodiscard]] bool seloEmBranco() const { return m_modelo->container()->seloTexto().trimmed().isEmpty(); }
    Q_INVOKABLE void digitarSelo(const QString &texto) { m_modelo->container()->editarSelo(texto); }

    // --- step 6
    [[nodiscard]] QStringList pendenciasRemessa() const { return m_modelo->remessa()->pendenciasRemessa(); }
    [[nodiscard]] QVariantList resumoRemessa() const;
    Q_INVOKABLE void confirmarRemessa();
    [[nodiscard]] QCoro::Task<> doConfirmarRemessa();

    // --- the step cards
    Q_INVOKABLE [[nodiscard]] bool etapaBloqueada(int n) const;
    Q_INVOKABLE [[nodiscard]] bool etapaConcluidaNoCartao(int n) const;
    Q_INVOKABLE [[nodiscard]] bool etapaAberta(int n) const;
    Q_INVOKABLE void tocarEtapa(int n);
    Q_INVOKABLE [[nodiscard]] QString textoBotaoEtapa(int n) const;
    Q_INVOKABLE [[nodiscard]] bool botaoEtapaAtivo(int n) const;
    Q_INVOKABLE void confirmarEtapa(int n);

Q_SIGNALS:
    void changed();

private:
    void acompanharModelo();

    ConsolidacaoUnificadaModel *m_modelo;
    Api &m_api;
    UiPort *m_ui;
    FonteDeFotos m_fonteDeFotos;
    AcaoOcupada *m_obtencaoFoto; // one picture asked of the camera at a time
    ConsolidacaoUnificadaEscolhas *m_escolhas;
    SaidaDaConsolidacao *m_saida;
    int m_revisao = 0;
};

} // namespace dromik
