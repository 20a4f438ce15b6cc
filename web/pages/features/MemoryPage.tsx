// The memory feature page: how Quvo's memory graph keeps what you tell it, and where it lives.
import { useTranslator } from "../../i18n";
import { SiteHead, SitePage, TalkInvitation } from "../shared";
import { FeatureBlock } from "./FeatureBlock";
import { FeatureHeader } from "./FeatureHeader";
import { GraphDrawing, TimelineDrawing } from "./MemoryDrawings";

export default function MemoryPage() {
  const t = useTranslator("memory");
  return (
    <SitePage>
      <SiteHead title={`${t("title")} — Quvo`} description={t("description")} path="/features/memory" />
      <FeatureHeader eyebrow={t("eyebrow")} headline={t("headline")} subheadline={t("subheadline")} />
      <section className="flex flex-col items-start gap-8 sm:flex-row sm:items-center">
        <FeatureBlock headline={t("graphTitle")} text={t("graphBody")} />
        <GraphDrawing />
      </section>
      <section>
        <FeatureBlock headline={t("forgotTitle")} text={t("forgotBody")} />
      </section>
      <section className="flex flex-col items-start gap-8 sm:flex-row sm:items-center">
        <FeatureBlock headline={t("laterTitle")} text={t("laterBody")} />
        <TimelineDrawing />
      </section>
      <p className="rounded-2xl border border-white/10 bg-zinc-950/70 p-5 text-sm leading-relaxed text-zinc-300">
        {t("privacyNote")}
      </p>
      <TalkInvitation line={t("closing")} talk={t("talk")} />
    </SitePage>
  );
}
