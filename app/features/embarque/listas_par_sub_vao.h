#pragma once

// The bay list and the sub-bay lists (the first level, then one per chosen sub-bay with children) of one
// bay/sub-bay pair. They show the pair's own choices and hand the clerk's to the loading model; a child of
// its pair, so a pair that moves up keeps its lists.

#include "Interfaces/bloco.h"
#include "components/controles/dropdown_de.h"
#include "par_sub_vao.h"
#include "utils/guarda_resposta.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration>

#include <functional>
#include <memory>
#include <vector>

namespace dromik::embarque {

class ListasParSubVao : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the loading model for its pair")
    Q_PROPERTY(dromik::DropdownBusca *vao READ vao CONSTANT)
    // The sub-bay lists, first level first; empty while the bay has no sub-bays.
    Q_PROPERTY(QVariantList niveis READ niveis NOTIFY niveisChanged)

public:
    struct Acoes {
        std::function<QCoro::Task<QList<Bloco>>()> carregarBlocos;
        std::function<void(qint64 idBloco)> aoEscolherBloco;
        std::function<void(qint64 idSubBloco, bool primeiroNivel, const QString &nome)> aoEscolherSubBloco;
    };

    // `comOcupacao`: each sub-bay entry carries whether a shipment occupies it.
    ListasParSubVao(ParSubVao *par, bool comOcupacao, Acoes acoes);
    ~ListasParSubVao() override;

    // The lists of `par`, made at the first call.
    [[nodiscard]] static ListasParSubVao *de(ParSubVao *par, bool comOcupacao, const Acoes &acoes);

    [[nodiscard]] DropdownBusca *vao() const { return m_vao.controlador(); }
    [[nodiscard]] QVariantList niveis() const;

    // Answers asked for a bay, or for a sub-bay's children, that the clerk has left are dropped.
    GeracaoEscolha escolhaVao;
    GeracaoEscolha escolhaSubVao;

Q_SIGNALS:
    void niveisChanged();

private:
    struct Nivel {
        qint64 idPai = 0; // 0 for the first level
        QList<Bloco> subvaos;
        std::unique_ptr<DropdownDe<Bloco>> lista;
    };

    void refazerNiveis();
    void mostrarEscolhas();
    [[nodiscard]] std::unique_ptr<DropdownDe<Bloco>> novaLista(QList<Bloco> subvaos, bool primeiroNivel);

    ParSubVao *m_par;
    bool m_comOcupacao;
    Acoes m_acoes;
    DropdownDe<Bloco> m_vao;
    std::vector<Nivel> m_niveis;
    bool m_mostrando = false; // the lists take the pair's choice: their handlers stay out
};

} // namespace dromik::embarque
