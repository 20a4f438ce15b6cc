// The Publish tab: the Facebook destination link and every approved variant's posts.
import { useEffect, useMemo, useState } from "react";
import { useTranslator } from "../../i18n";
import { bestEffort } from "../../logging";
import { saveSetting } from "./adStudioApi";
import { useAdStudio } from "./AdStudioStore";
import { distinctValues, pageOf } from "./paging";
import { FilterSelect, Pager } from "./Pager";
import { PublishCard } from "./PublishCard";

export function PublishTab() {
  const t = useTranslator("publishPanel");
  const review = useTranslator("reviewPanel");
  const { root, revalidate } = useAdStudio();
  const saved = root.settings.fb_link ?? "";
  const [link, setLink] = useState(saved);
  const [emotion, setEmotion] = useState("");
  const [hook, setHook] = useState("");
  const [page, setPage] = useState(0);
  useEffect(() => setLink(saved), [saved]);

  const approved = useMemo(() => root.variants.filter((variant) => root.approvals[variant.id] === "approved"), [root]);
  const matches = approved.filter((variant) => (emotion === "" || variant.emotion === emotion) && (hook === "" || variant.hookType === hook));
  const saveLink = async () => {
    if (link.trim() === saved) return;
    await saveSetting("fb_link", link.trim());
    await revalidate();
  };
  const filter = (set: (value: string) => void) => (value: string) => {
    set(value);
    setPage(0);
  };
  const choices = (values: string[]) => distinctValues(values).map((value) => ({ value, label: value }));

  return (
    <section className="flex flex-col gap-4">
      <h2 className="text-lg font-semibold">{t("title")}</h2>
      <label className="flex flex-col gap-1 text-sm">
        <span className="text-zinc-300">{t("fbLink")}</span>
        <input
          value={link}
          onChange={(event) => setLink(event.target.value)}
          onBlur={() => bestEffort(saveLink(), "saving the Facebook link")}
          placeholder="https://"
          className="rounded-md border border-white/10 bg-white/5 px-3 py-1.5"
        />
        <span className="text-xs text-zinc-500">{saved === "" ? t("fbLinkUnset") : t("fbLinkSet")}</span>
      </label>
      {approved.length === 0 ? (
        <p className="text-sm text-zinc-400">{t("empty")}</p>
      ) : (
        <>
          <div className="flex flex-wrap items-center gap-2">
            <FilterSelect label={review("filters.emotion")} value={emotion} allLabel={review("filters.allEmotions")} options={choices(approved.map((v) => v.emotion))} onChange={filter(setEmotion)} />
            <FilterSelect label={review("filters.hook")} value={hook} allLabel={review("filters.allHooks")} options={choices(approved.map((v) => v.hookType))} onChange={filter(setHook)} />
            <span className="text-xs text-zinc-400">{review("matchCount", { count: matches.length })}</span>
          </div>
          {pageOf(matches, page).shown.map((variant) => (
            <PublishCard key={variant.id} variant={variant} publication={root.published[variant.id]} link={saved} />
          ))}
          <Pager total={matches.length} page={page} onPage={setPage} unit={review("pager.approved")} />
        </>
      )}
    </section>
  );
}
