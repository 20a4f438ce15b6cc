// The Review tab: every variant with its copy issues, the decision buttons, figures once published,
// and publishing to the three networks at once.
import { useMemo, useState } from "react";
import { useTranslator } from "../../i18n";
import { bestEffort } from "../../logging";
import { readStats, type AdVariant, type VariantStats } from "./adStudioRecords";
import { useAdStudio, useStudioPart } from "./AdStudioStore";
import { loadPart } from "./loadRoot";
import { distinctValues, pageOf } from "./paging";
import { FilterSelect, Pager } from "./Pager";
import { VariantCard } from "./VariantCard";

type StatusFilter = "" | "pending" | "approved" | "rejected" | "published";

const loadStats = () => loadPart("/stats", readStats, {});

export function ReviewTab() {
  const t = useTranslator("reviewPanel");
  const { root, state, revalidate } = useAdStudio();
  const stats = useStudioPart<Record<string, VariantStats>>("stats", loadStats, {});
  const [status, setStatus] = useState<StatusFilter>("");
  const [emotion, setEmotion] = useState("");
  const [hook, setHook] = useState("");
  const [page, setPage] = useState(0);

  const statusOf = (variant: AdVariant): StatusFilter[] => {
    const decision = root.approvals[variant.id];
    return [decision ?? "pending", ...(variant.id in root.published ? (["published"] as const) : [])];
  };
  const matches = useMemo(
    () =>
      root.variants.filter(
        (variant) =>
          (status === "" || statusOf(variant).includes(status)) &&
          (emotion === "" || variant.emotion === emotion) &&
          (hook === "" || variant.hookType === hook),
      ),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [root, status, emotion, hook],
  );
  const filter = (set: (value: string) => void) => (value: string) => {
    set(value);
    setPage(0);
  };
  const reload = () => bestEffort(revalidate(), "reloading the studio");
  const reloadButton = (
    <button type="button" onClick={reload} className="rounded-full bg-white/10 px-3 py-1 text-xs hover:bg-white/20">
      {state === "loading" ? t("reloading") : t("reload")}
    </button>
  );

  if (root.variants.length === 0) {
    return (
      <section className="flex flex-col items-start gap-3 text-sm text-zinc-400">
        <p>{t("empty")}</p>
        {reloadButton}
      </section>
    );
  }
  const { shown } = pageOf(matches, page);
  const choices = (values: string[]) => distinctValues(values).map((value) => ({ value, label: value }));
  return (
    <section className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <h2 className="text-lg font-semibold">{t("title")}</h2>
        <span className="text-sm text-zinc-400">{t("variantCount", { count: root.variants.length })}</span>
        {reloadButton}
      </div>
      <div className="flex flex-wrap items-center gap-2">
        <FilterSelect
          label={t("filters.status")}
          value={status}
          allLabel={t("filters.allStatuses")}
          options={(["pending", "approved", "rejected", "published"] as const).map((value) => ({ value, label: t(`filters.${value}`) }))}
          onChange={filter((value) => setStatus(value as StatusFilter))}
        />
        <FilterSelect label={t("filters.emotion")} value={emotion} allLabel={t("filters.allEmotions")} options={choices(root.variants.map((v) => v.emotion))} onChange={filter(setEmotion)} />
        <FilterSelect label={t("filters.hook")} value={hook} allLabel={t("filters.allHooks")} options={choices(root.variants.map((v) => v.hookType))} onChange={filter(setHook)} />
        <button type="button" onClick={() => { setStatus(""); setEmotion(""); setHook(""); setPage(0); }} className="text-xs text-zinc-400 hover:text-white">
          {t("filters.clear")}
        </button>
        <span className="text-xs text-zinc-400">{t("matchCount", { count: matches.length })}</span>
      </div>
      <div className="grid gap-4 md:grid-cols-2 xl:grid-cols-3">
        {shown.map((variant) => (
          <VariantCard key={variant.id} variant={variant} stats={stats[variant.id]} />
        ))}
      </div>
      <Pager total={matches.length} page={page} onPage={setPage} unit={t("pager.variants")} />
    </section>
  );
}
