#include "buffer_recebimento.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The server sends the unit id as text. A decimal integer (sign and surrounding blanks allowed) gives its
// value; an empty text, anything else, or a value beyond 64 bits gives 0, meaning no unit. A number
// instead of text fails, as the text rule does.
struct IdFromText {
    using Value = qint64;
    static Value read(const Json *value)
    {
        bool ok = false;
        const qint64 id = Text::read(value).toLongLong(&ok, 10);
        return ok ? id : 0;
    }
};

constexpr record::Table posicaoBufferTable{
    "Bufferin",
    std::tuple{
        field<Text>(&PosicaoBuffer::nomeposicao, "nomeposicao"),
        field<IdFromText>(&PosicaoBuffer::idunit, "idunit"),
        field<Text>(&PosicaoBuffer::codigobarra, "codigobarra"),
        field<Integer>(&PosicaoBuffer::naooperavelponte, "naooperavelponte"),
        field<Integer>(&PosicaoBuffer::bloco, "bloco"),
        field<Integer>(&PosicaoBuffer::quadra, "quadra"),
        field<Integer>(&PosicaoBuffer::idQuadra, "idquadra").writtenAs("idQuadra").printedAs("idQuadra"),
        field<Text>(&PosicaoBuffer::lastro, "lastro"),
        field<Integer>(&PosicaoBuffer::tier, "tier"),
        field<Text>(&PosicaoBuffer::lado, "lado"),
    },
};

constexpr record::Table bufferRecebimentoTable{
    "BufferRecebimento",
    std::tuple{
        field<RecordOf<PosicaoBuffer, Missing::Fails>>(&BufferRecebimento::posicao, "posicao"),
        field<Integer>(&BufferRecebimento::idTipoPosicao, "idTipoPosicao"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(PosicaoBuffer, posicaoBufferTable)
DROMIK_RECORD_DEFINE(BufferRecebimento, bufferRecebimentoTable)

} // namespace dromik
