// A meeting's notes, its recording and its full transcript, folded away until opened.
import { formatNumber, useLocale, type Translator } from "../../i18n";
import type { DocumentMetadata } from "./documentRow";
import { Markdown } from "../../markdown";
import { wordCount, type MeetingParts } from "./transcript";

export function MeetingContent({ parts, metadata, t }: { parts: MeetingParts; metadata?: DocumentMetadata; t: Translator }) {
  const locale = useLocale();
  const { transcript } = parts;
  const words = metadata?.word_count ?? (transcript === null ? 0 : wordCount(transcript));
  return (
    <>
      <Markdown text={parts.notes} />
      {metadata?.audio_url ? (
        <section className="flex flex-col gap-2">
          <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("recording")}</h2>
          <audio controls src={metadata.audio_url} className="w-full" />
        </section>
      ) : null}
      {transcript !== null ? (
        <details className="rounded-2xl border border-white/10 bg-white/[0.03] p-4">
          <summary className="flex cursor-pointer flex-wrap items-center gap-3 text-sm text-white">
            <span>{t("fullTranscript")}</span>
            <span className="text-xs text-zinc-500">{t("words", { count: formatNumber(words, locale) })}</span>
            {metadata?.duration_s !== undefined ? (
              <span className="text-xs text-zinc-500">{t("minutes", { min: Math.round(metadata.duration_s / 60) })}</span>
            ) : null}
          </summary>
          <p className="mt-3 whitespace-pre-wrap text-sm leading-relaxed text-zinc-300">{transcript}</p>
        </details>
      ) : null}
    </>
  );
}
