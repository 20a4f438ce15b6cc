// The memory feature page: how Quvo's memory graph keeps what you tell it, and where it lives.
import { useTranslator } from "../../i18n";
import { SiteHead, SitePage, TalkInvitation } from "../shared";
import { FeatureHeader } from "./FeatureHeader";
import { GraphDrawing, TimelineDrawing } from "./MemoryDrawings";

function Point({ title, body }: { title: string; body: string }) {
  return (
    <div className="flex flex-col gap-2">
      <h2 className="text-2xl font-light tracking-tight text-white">{title}</h2>
      <p className="text-sm leading-relaxed text-zinc-400">{body}</p>
    </div>
  );
}

export default function MemoryPage() {
  const t = useTranslator("memory");
  return (
    <SitePage>
      <SiteHead title={`${t("title")} — Quvo`} description={t("description")} path="/features/memory" />
      <FeatureHeader eyebrow={t("eyebrow")} headline={t("headline")} subheadline={t("subheadline")} />
      <section className="flex flex-col items-start gap-8 sm:flex-row sm:items-center">
        <Point title={t("graphTitle")} body={t("graphBody")} />
        <GraphDrawing />
      </section>
      <section>
        <Point title={t("forgotTitle")} body={t("forgotBody")} />
      </section>
      <section className="flex flex-col items-start gap-8 sm:flex-row sm:items-center">
        <Point title={t("laterTitle")} body={t("laterBody")} />
        <TimelineDrawing />
      </section>
      <p className="rounded-2xl border border-white/10 bg-zinc-950/70 p-5 text-sm leading-relaxed text-zinc-300">
        {t("privacyNote")}
      </p>
      <TalkInvitation line={t("closing")} talk={t("talk")} />
    </SitePage>
  );
}
