// The tools feature page: where Quvo runs, the models it answers with, the tools it uses while you
// talk, its integrations and what it does on a phone.
import { useTranslator } from "../../i18n";
import { SiteHead, SitePage, TalkInvitation } from "../shared";
import { FeatureBlock } from "./FeatureBlock";
import { FeatureHeader } from "./FeatureHeader";
import {
  kComingIntegrations,
  kDesktopTools,
  kEveryPlatformTools,
  kIntegrations,
  kModels,
  kPhoneChips,
  kPlatforms,
  type Label,
} from "./toolCatalog";
import { ToolCard } from "./ToolCard";

const cardClass = "flex flex-col gap-1 rounded-2xl border border-white/10 bg-zinc-950/70 p-4";
const chipClass = "rounded-full border border-white/15 px-3 py-1 text-xs text-zinc-300";

export default function ToolsPage() {
  const t = useTranslator("toolsPage");
  const labelOf = (label: Label) => ("name" in label ? label.name : t(label.textKey));
  return (
    <SitePage>
      <SiteHead title={`${t("title")} — Quvo`} description={t("description")} path="/features/tools" />
      <FeatureHeader eyebrow={t("eyebrow")} headline={t("headline")} subheadline={t("subheadline")} />

      <FeatureBlock headline={t("platformsHeadline")} text={t("platformsText")}>
        <ul className="grid grid-cols-2 gap-3 sm:grid-cols-3">
          {kPlatforms.map(({ label, textKey }) => (
            <li key={labelOf(label)} className={cardClass}>
              <span className="font-medium text-white">{labelOf(label)}</span>
              <span className="text-xs text-zinc-400">{t(`platforms.${textKey}`)}</span>
            </li>
          ))}
        </ul>
      </FeatureBlock>

      <FeatureBlock headline={t("modelsHeadline")} text={t("modelsText")}>
        <ul className="grid grid-cols-2 gap-3 sm:grid-cols-5">
          {kModels.map(({ label, maker }) => (
            <li key={label} className={cardClass}>
              <span className="text-sm font-medium text-white">{label}</span>
              <span className="text-xs text-zinc-500">{maker}</span>
            </li>
          ))}
        </ul>
      </FeatureBlock>

      <FeatureBlock headline={t("toolsHeadline")} text={t("toolsText")}>
        <ul className="grid gap-3 sm:grid-cols-2">
          {kEveryPlatformTools.map((tool) => (
            <ToolCard key={tool} tool={tool} name={t(`tools.${tool}.name`)} text={t(`tools.${tool}.text`)} />
          ))}
        </ul>
      </FeatureBlock>

      <FeatureBlock headline={t("desktopHeadline")} text={t("desktopText")}>
        <ul className="grid gap-3 sm:grid-cols-2">
          {kDesktopTools.map((tool) => (
            <ToolCard
              key={tool}
              tool={tool}
              name={t(`desktopTools.${tool}.name`)}
              text={t(`desktopTools.${tool}.text`)}
              badge={t("desktopBadge")}
            />
          ))}
        </ul>
      </FeatureBlock>

      <FeatureBlock headline={t("integrationsHeadline")} text={t("integrationsText")}>
        <ul className="grid grid-cols-2 gap-3 sm:grid-cols-3">
          {kIntegrations.map(({ name, key }) => (
            <li key={key} className={cardClass}>
              <span className="text-sm font-medium text-white">{name}</span>
              <span className="text-xs text-zinc-400">{t(`integrations.${key}`)}</span>
            </li>
          ))}
        </ul>
        <div className="flex flex-wrap items-center gap-2">
          <span className="text-xs tracking-wider text-zinc-500 uppercase">{t("comingSoon")}</span>
          {kComingIntegrations.map((name) => (
            <span key={name} className={`${chipClass} opacity-60`}>
              {name}
            </span>
          ))}
        </div>
      </FeatureBlock>

      <FeatureBlock headline={t("phoneHeadline")} text={t("phoneText")}>
        <ul className="flex flex-wrap gap-2">
          {kPhoneChips.map((chip) => (
            <li key={labelOf(chip)} className={chipClass}>
              {labelOf(chip)}
            </li>
          ))}
        </ul>
      </FeatureBlock>

      <TalkInvitation line={t("closing")} talk={t("talk")} />
    </SitePage>
  );
}
