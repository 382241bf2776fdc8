// The wizard screen's photo sections (steps 2, 4 and 5) and the line summary of step 3.
#include "components/controles/fotos_em_memoria.h"
#include "consolidacao_unificada_tela.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcConsolidacaoUnificada)

namespace {

// A blank value shows as "--".
QString textoOuTraco(const QString &texto)
{
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? u"--"_s : limpo;
}

QVariantMap tile(const QString &rotulo, const QString &icone, const QString &valor)
{
    return {{u"rotulo"_s, rotulo}, {u"icone"_s, icone}, {u"valor"_s, valor}};
}

} // namespace

// Picks each tile's state by precedence: a picture taken here hides the stored one, stored bytes
// come before the mere flag, and a slot with none of these is pending. The tiles keep the order of
// the indices given.
QVariantList ConsolidacaoUnificadaTela::fotosDaSecao(const QList<int> &indices) const
{
    QVariantList tiles;
    for (const int index : indices) {
        // Must come before the lookup in tiradas: a negative index turned into size_t would become
        // a huge position. Indices outside 0 to 5 yield no tile, so the result can be shorter than
        // the input.
        if (index < 0 || index > 5)
            continue;
        QString estado;
        QString endereco;
        if (const auto &local = m_modelo->fotos()->tiradas()[size_t(index)]) {
            estado = u"local"_s;
            endereco = enderecoDaFoto(this, *local);
        } else if (const auto guardada = m_modelo->fotos()->fotoPersistidaBytes(index)) {
            estado = u"guardada"_s;
            // Stored bytes that are no picture show as recorded, without one.
            if (FonteDeFotos::eImagem(*guardada))
                endereco = enderecoDaFoto(this, *guardada);
        } else {
            // Reached only when there are no bytes to show, so the address stays empty for both of
            // these states.
            estado = m_modelo->fotos()->fotoInformadaOuPersistida(index) ? u"concluida"_s : u"pendente"_s;
        }
        tiles << QVariantMap{{u"indice"_s, index},
                             {u"numero"_s, index + 1},
                             {u"rotulo"_s, tr3(u"Foto %1"_s, u"Foto %1"_s, u"Photo %1"_s).arg(index + 1)},
                             {u"estado"_s, estado},
                             {u"endereco"_s, endereco}};
    }
    return tiles;
}

int ConsolidacaoUnificadaTela::fotosPresentes(const QList<int> &indices) const
{
    return int(m_modelo->fotos()->fotosRegistradas(indices).size());
}

void ConsolidacaoUnificadaTela::adicionarFoto(int index)
{
    // Without a chosen item there is no container to own the picture, so the camera is not even
    // asked.
    if (!temItemEscolhido())
        return;
    m_obtencaoFoto->executar(u"consolidacao.foto"_s, [this, index] { return doAdicionarFoto(index); });
}

QCoro::Task<> ConsolidacaoUnificadaTela::doAdicionarFoto(int index)
{
    const EntregaAoDono entrega(this, lcConsolidacaoUnificada, u"photo %1 of the container"_s.arg(index + 1));
    // The picture belongs to the container chosen when it was asked for.
    const auto chave = [this] {
        // Identifies the choice by the pair of line id and item id, with -1 standing for none.
        const auto &item = m_modelo->itemSelecionado();
        return std::pair{m_modelo->bookingSelecionado() ? m_modelo->bookingSelecionado()->id : -1,
                         item ? item->id : -1};
    };
    // Taken before the wait, during which the clerk may choose another line or container.
    const auto antes = chave();
    const std::optional<std::optional<QByteArray>> foto = co_await entrega(m_fonteDeFotos.obter());
    // The two optionals are tested first, so chave() reads this object only once a result was
    // delivered and holds a picture. A changed pair drops the picture rather than filing it under
    // another container. The item is checked as well because two pairs without an item would
    // compare equal.
    if (!foto || !*foto || chave() != antes || !temItemEscolhido())
        co_return;
    m_modelo->fotos()->addFoto(index, **foto);
}

void ConsolidacaoUnificadaTela::removerFoto(int index)
{
    m_modelo->fotos()->removeFoto(index, 0);
}

QString ConsolidacaoUnificadaTela::quantidadeUnidades() const
{
    // The item's own count comes first, then the line's units per container, then the line's
    // total; a zero or negative value falls through to the next. With 0 on the item, 0 per
    // container and 40 in total, the tile shows "40".
    if (const auto &item = m_modelo->itemSelecionado(); item && item->quantidadeunit > 0)
        return QString::number(item->quantidadeunit);
    const auto &linha = m_modelo->bookingSelecionado();
    if (!linha)
        return u"--"_s;
    if (linha->qtUnitPorContainer >= 1)
        return QString::number(linha->qtUnitPorContainer);
    if (linha->qtdUnit >= 1)
        return QString::number(linha->qtdUnit);
    return u"--"_s;
}

QVariantList ConsolidacaoUnificadaTela::resumoCargaFisica() const
{
    const auto &linha = m_modelo->bookingSelecionado();
    // Takes a pointer to the field so that the missing line is handled in one place: with no line
    // the field counts as blank and shows as "--".
    const auto texto
        = [&linha](QString BookingConsolidado::*campo) { return textoOuTraco(linha ? (*linha).*campo : QString()); };
    return {tile(tr3(u"Lote"_s, u"Lote"_s, u"Lot"_s), u"label"_s, texto(&BookingConsolidado::lote)),
            tile(tr3(u"Qtd. Unidades"_s, u"Cant. Units"_s, u"Unit Qty."_s), u"widgets"_s, quantidadeUnidades()),
            tile(tr3(u"Peso Total (t)"_s, u"Peso Total (t)"_s, u"Total Weight (t)"_s), u"fitness_center"_s,
                 texto(&BookingConsolidado::pesoTotalTon)),
            tile(tr3(u"Vão"_s, u"Bodega"_s, u"Bay"_s), u"view_column"_s, texto(&BookingConsolidado::vao)),
            tile(tr3(u"SubVão"_s, u"Vano"_s, u"SubBay"_s), u"view_module"_s, texto(&BookingConsolidado::subvao))};
}

int ConsolidacaoUnificadaTela::tilesPorLinha(qreal largura)
{
    // The limit itself stays narrow: 520 gives 1 tile, 521 gives 2.
    return largura > 520 ? 2 : 1;
}

} // namespace dromik
