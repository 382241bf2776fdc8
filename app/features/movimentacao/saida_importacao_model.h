#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/nfmanual.h"
#include "components/controles/dropdown_de.h"
#include "components/terminal/cadeia_sub_blocos.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Import exit: a type-3 manual invoice whose vehicle is inside the gate, its counters, the bay holding its
// product and the sub-bay chosen last in the bay's nested levels, sent as one exit.
class SaidaImportacaoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *nfDropdown READ nfDropdown CONSTANT)
    Q_PROPERTY(dromik::CadeiaSubBlocos *cadeia READ cadeia CONSTANT)
    Q_PROPERTY(QString qt READ qt NOTIFY changed)
    Q_PROPERTY(QString lida READ lida NOTIFY changed)
    Q_PROPERTY(QString saldo READ saldo NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // While the exit is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    explicit SaidaImportacaoModel(QObject *parent = nullptr);
    explicit SaidaImportacaoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *nfDropdown() const { return m_nfs.controlador(); }
    [[nodiscard]] CadeiaSubBlocos *cadeia() const { return m_cadeia; }
    [[nodiscard]] const Nfmanual &nfSelecionada() const { return m_nf; }
    [[nodiscard]] QStringList unitsLidas() const { return m_unitsLidas; }
    [[nodiscard]] QString qt() const { return m_qt; }
    [[nodiscard]] QString lida() const { return m_lida; }
    [[nodiscard]] QString saldo() const { return m_saldo; }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_confirmando; }
    [[nodiscard]] qint64 idBloco() const { return m_cadeia->idBloco(); }
    [[nodiscard]] qint64 idSubBloco() const { return m_cadeia->idSubBloco(); }

    // The invoice field's choice; completes once the invoice's units are counted.
    [[nodiscard]] QCoro::Task<> setSelectedNF(Nfmanual nf);
    // The confirm button; a press while an exit runs does nothing.
    Q_INVOKABLE void confirmar();
    // The same, for a caller that waits: completes once the answer was handled.
    [[nodiscard]] QCoro::Task<> ConfirmarCarregamento();
    void limparCampos();

    // An invoice as the list shows it: series and product over its plate.
    [[nodiscard]] static EntradaDropdown entradaNF(const Nfmanual &nf);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<QList<Nfmanual>> listarNFs();
    [[nodiscard]] QCoro::Task<QList<Bloco>> carregarBlocos(qint64 idProduto);
    // The first sub-bay level: the bay's sub-bays holding the invoice's product, else all of them.
    [[nodiscard]] QCoro::Task<QList<Bloco>> getSubvaos(qint64 idBloco);
    [[nodiscard]] QCoro::Task<> enviarSaida();

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    DropdownDe<Nfmanual> m_nfs;
    CadeiaSubBlocos *m_cadeia;
    AcaoOcupada *m_confirmando;
    // Units of an invoice the clerk has left are dropped.
    GeracaoEscolha m_escolhaNF;

    Nfmanual m_nf = Nfmanual::empty;
    QStringList m_unitsLidas;
    QString m_qt;
    QString m_lida;
    QString m_saldo;
};

} // namespace dromik
