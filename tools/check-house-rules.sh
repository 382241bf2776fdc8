#!/usr/bin/env bash
# The house's rules a newcomer would otherwise learn from review, checked over app/:
#   busy  a screen keeps no busy flag by hand: its actions run on an AcaoOcupada (whose phase says "asking",
#         "sending" or a step of its own) and what the clerk waits for is an EstadoCarga;
#   task  a feature discards no coroutine it started: it runs on the runner, or on lancarEmSegundoPlano,
#         which logs what it raises (a message the UI port shows without the screen waiting for its close
#         is the port's and passes);
#   reader a feature reads no number leniently: inteiroOuZero, lerPeso and Qt's number conversions without an
#         ok flag (which give 0 for a text that does not read) are refused; a typed quantity or weight goes
#         through quantidadeDigitada or pesoDigitado (app/utils/numero_digitado.h), which refuse what they
#         cannot read;
#   size  a class stays within 500 lines, its header and all its .cpp files added up (a header's family:
#         x.h, x.cpp and every .cpp whose definitions are mostly of a class x.h declares);
#   move  a coroutine never co_returns a member (`co_return m_lista;`, `co_return m_x.value();`): QCoro's
#         promise takes a non-const lvalue as U&& and moves it out, so the member is empty afterwards. Return
#         a copy (a drop-down's loader: listaPronta(m_lista)).
#   colour a screen's QML writes no colour as "#rrggbb": it takes it from the kit's palette (AppTheme,
#         ScreenColors) or from the Material theme, so the dark theme and a change of colours reach it.
# An exception stands in tools/house-rules.allow, one line each with its reason; a line that no longer
# matches anything fails too, so the list only shrinks.
set -euo pipefail
cd "$(dirname "$0")/.."

allow=tools/house-rules.allow
limite=500
found=()

busy_re='^\s*bool m_(processando|ocupad[oa]|salvando|enviando|confirmando|emProcesso|busy|checking|carregando[A-Za-z]*|buscando[A-Za-z]*|atualizando[A-Za-z]*|obtendo[A-Za-z]*|aguardando[A-Za-z]*)\b'
while IFS= read -r linha; do
    arquivo=${linha%%:*}
    nome=$(grep -oE 'm_[A-Za-z]+' <<<"${linha#*:*:}" | head -1)
    found+=("busy $arquivo:$nome")
done < <(grep -rnE "$busy_re" app/features --include='*.h' || true)

while IFS= read -r linha; do
    arquivo=${linha%%:*}
    resto=${linha#*:*:}
    nome=$(sed -E 's/.*\[\[maybe_unused\]\] auto ([A-Za-z_]+).*/\1/' <<<"$resto")
    found+=("task $arquivo:$nome")
done < <(grep -rnE '\[\[maybe_unused\]\] auto [A-Za-z_]+\s*(=|$)' app/features --include='*.cpp' \
    | grep -vE '\[\[maybe_unused\]\] auto [A-Za-z_]+\s*=\s*(m_ui|ui)->' \
    | grep -vE '\[\[maybe_unused\]\] auto [A-Za-z_]+$' || true)
# A discard split over two lines ("auto dialogo" then "= m_ui->..."): read the next line.
while IFS= read -r linha; do
    arquivo=${linha%%:*}
    numero=$(cut -d: -f2 <<<"$linha")
    seguinte=$(sed -n "$((numero + 1))p" "$arquivo")
    if ! grep -qE '^\s*=\s*(m_ui|ui)->' <<<"$seguinte"; then
        nome=$(sed -E 's/.*\[\[maybe_unused\]\] auto ([A-Za-z_]+).*/\1/' <<<"${linha#*:*:}")
        found+=("task $arquivo:$nome")
    fi
done < <(grep -rnE '\[\[maybe_unused\]\] auto [A-Za-z_]+\s*$' app/features --include='*.cpp' || true)

leitor_re='\b(inteiroOuZero|lerPeso)\b|\.to(Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort|Double|Float)\(\)'
while IFS= read -r linha; do
    arquivo=${linha%%:*}
    nome=$(grep -oE "$leitor_re" <<<"${linha#*:*:}" | head -1 | sed -E 's/^\.//; s/\(\)$//')
    found+=("reader $arquivo:$nome")
done < <(grep -rnE "$leitor_re" app/features --include='*.cpp' --include='*.h' || true)

# A member, a member's member or element, or a reference one of them hands out, co_returned.
move_re='co_return[[:space:]]+(\*[[:space:]]*)?(this->)?m_[A-Za-z0-9_]+(((\.|->)[A-Za-z_][A-Za-z0-9_]*)|\[[^];]*\])*(\.(value|front|back|first|last)\(\))?[[:space:]]*;'
while IFS= read -r linha; do
    arquivo=${linha%%:*}
    nome=$(grep -oE 'co_return[^;]*' <<<"${linha#*:*:}" | grep -oE 'm_[A-Za-z0-9_]+' | head -1)
    found+=("move $arquivo:$nome")
done < <(grep -rnE "$move_re" app --include='*.cpp' --include='*.h' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)

while IFS= read -r linha; do
    found+=("colour ${linha%%:*}:$(cut -d: -f2 <<<"$linha")")
done < <(grep -rnoE "[\"']#[0-9A-Fa-f]{3,8}[\"']" app/features app/plataforma --include='*.qml' || true)

# A class's family: its header, the .cpp of the header's name, and every .cpp whose definitions ("X::f(") are
# mostly of a class the header declares, whatever the file is called.
declare -A cabecalho total
while read -r arquivo classe; do
    cabecalho[$classe]=$arquivo
done < <(find app -name '*.h' -print0 | xargs -0 grep -HE '^class [A-Z][A-Za-z0-9_]*( [^;]*)?$' \
    | sed -E 's/^([^:]+):class ([A-Za-z0-9_]+).*/\1 \2/')
while IFS= read -r -d '' h; do
    total[$h]=$(wc -l <"$h")
    c=${h%.h}.cpp
    [[ -f $c ]] && total[$h]=$((total[$h] + $(wc -l <"$c")))
done < <(find app -name '*.h' -print0)
while read -r arquivo classe; do
    h=${cabecalho[$classe]:-}
    [[ -n $h && $arquivo != "${h%.h}.cpp" ]] && total[$h]=$((total[$h] + $(wc -l <"$arquivo")))
done < <(find app -name '*.cpp' -print0 | xargs -0 grep -oHE '^[^[:space:]/#].*\b[A-Z][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*\(' \
    | sed -E 's/^([^:]+):.*\b([A-Z][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*\($/\1 \2/' \
    | sort | uniq -c | sort -k2,2 -k1,1nr | awk '!visto[$2]++ {print $2, $3}')
for h in $(printf '%s\n' "${!total[@]}" | sort); do
    if ((total[$h] > limite)); then
        found+=("size ${h%.h}")
        echo "note: ${h%.h} is ${total[$h]} lines" >&2
    fi
done

mapfile -t allowed < <(grep -vE '^\s*(#|$)' "$allow" | awk '{print $1 " " $2}')

# Looked up in sets, not through "printf | grep -q": grep -q leaves at the first match, and the printf still
# writing then dies of SIGPIPE, which pipefail would turn into a miss.
declare -A permitido encontrado
for a in "${allowed[@]}"; do permitido[$a]=1; done
for f in "${found[@]}"; do encontrado[$f]=1; done
falhou=0
for f in "${found[@]}"; do
    if [[ -z ${permitido[$f]:-} ]]; then
        echo "house rule broken: $f" >&2
        falhou=1
    fi
done
for a in "${allowed[@]}"; do
    if [[ -z ${encontrado[$a]:-} ]]; then
        echo "allow-list entry matches nothing any more, remove it: $a" >&2
        falhou=1
    fi
done
if ((falhou)); then
    echo "see tools/check-house-rules.sh for the rules and tools/house-rules.allow for the exceptions" >&2
    exit 1
fi
echo "house rules hold (${#allowed[@]} allowed exceptions)"
