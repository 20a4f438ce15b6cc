// The Ads tab: the ad account, every published post with its Facebook ads, pausing and boosting.
import { useState } from "react";
import { useConfirm } from "../../dialog";
import { useTranslator } from "../../i18n";
import { bestEffort, reportDropped } from "../../logging";
import { publishTo, saveSetting, studioSend } from "./adStudioApi";
import { captionFor, facebookVideo } from "./adStudioRecords";
import { useAdStudio, useStudioPart } from "./AdStudioStore";
import { boostStateOf, publishedPosts, readAccounts, readBoosts, type AccountsLoad, type Boost, type PublishedPost } from "./adsRecords";
import { BoostForm } from "./BoostForm";
import { distinctValues, pageOf } from "./paging";
import { FilterSelect, Pager } from "./Pager";
import { isPublicVideoUrl } from "./studioFormat";
import { loadPart } from "./loadRoot";

// The accounts' failure is shown, unlike the other loads': without an account nothing can be boosted.
async function loadAccounts(): Promise<AccountsLoad> {
  try {
    const answer = await studioSend("GET", "/ads/accounts");
    if (!answer.ok) return { accounts: [], error: `status ${answer.status}` };
    return { accounts: readAccounts(answer.answer), error: "" };
  } catch (error) {
    return { accounts: [], error: error instanceof Error && error.message !== "" ? error.message : null };
  }
}
const loadBoosts = () => loadPart("/ads/boosts", readBoosts, []);

function PostCard({ post, boosts, accountId }: { post: PublishedPost; boosts: Boost[]; accountId: string }) {
  const t = useTranslator("adsPanel");
  const confirm = useConfirm();
  const { revalidate } = useAdStudio();
  const [open, setOpen] = useState(false);
  const [status, setStatus] = useState("");

  const postToFacebook = async () => {
    if (post.variant === undefined) {
      await confirm.tell(t("notInManifest"));
      return;
    }
    const video = facebookVideo(post.variant);
    if (!isPublicVideoUrl(video)) {
      await confirm.tell(t("noVideo"));
      return;
    }
    if (!(await confirm.ask(t("confirmPostFacebook", { name: post.title })))) return;
    setStatus(t("postingFacebook"));
    const result = await publishTo(post.variantId, "facebook", captionFor(post.variant, "facebook"), video).catch(reportDropped("AdsTab: publishTo", null));
    setStatus(result?.ok === true ? "" : t("failed", { msg: String(result?.status ?? "error") }));
    await revalidate();
  };

  const setAdStatus = async (boost: Boost, next: "active" | "paused") => {
    if (next === "active" && !(await confirm.ask(t("confirmActivate", { budget: boost.dailyBudget })))) return;
    await studioSend("POST", "/ads/update", { adId: boost.adId, status: next });
    await revalidate();
  };

  return (
    <article className="flex flex-col gap-2 rounded-xl border border-white/10 bg-white/5 p-3 text-sm" data-testid="ad-post">
      {confirm.dialog}
      <header className="flex flex-wrap items-center gap-2">
        <h3 className="font-medium">{post.title}</h3>
        <span className="text-xs text-zinc-500">{post.platforms.join(" · ")}</span>
        {post.fbPostId === "" ? null : <code className="text-xs text-zinc-500">{post.fbPostId}</code>}
      </header>
      {post.fbPostId === "" ? (
        <div className="flex items-center gap-2">
          <span className="text-zinc-400">{t("notOnFacebook")}</span>
          <button type="button" onClick={() => bestEffort(postToFacebook(), "posting to Facebook")} className="rounded-full bg-sky-500/20 px-3 py-1 text-xs text-sky-100">
            {t("postFacebook")}
          </button>
          {status === "" ? null : <span className="text-xs text-zinc-400">{status}</span>}
        </div>
      ) : (
        <>
          {boosts.map((boost) => {
            const isActive = boost.status.toLowerCase() === "active";
            return (
              <div key={boost.adId} className="flex items-center gap-2 text-xs">
                <span className={isActive ? "text-emerald-300" : "text-zinc-400"}>{isActive ? t("active") : t("paused")}</span>
                <span>{`$${boost.dailyBudget}/${t("day")}`}</span>
                <span className="text-zinc-400">{boost.adName || boost.adId}</span>
                <button type="button" onClick={() => bestEffort(setAdStatus(boost, isActive ? "paused" : "active"), "changing an ad")} className="rounded bg-white/10 px-2 py-0.5">
                  {isActive ? t("pause") : t("activate")}
                </button>
              </div>
            );
          })}
          {open ? (
            <BoostForm post={post} accountId={accountId} hasAds={boosts.length > 0} onClose={() => setOpen(false)} onCreated={async () => { setOpen(false); await revalidate(); }} />
          ) : (
            <button type="button" disabled={accountId === ""} onClick={() => setOpen(true)} className="self-start rounded-full bg-sky-500/20 px-3 py-1 text-xs text-sky-100 disabled:opacity-40">
              {boosts.length > 0 ? t("boostAgain") : t("boost")}
            </button>
          )}
        </>
      )}
    </article>
  );
}

export function AdsTab() {
  const t = useTranslator("adsPanel");
  const review = useTranslator("reviewPanel");
  const { root, revalidate } = useAdStudio();
  const accounts = useStudioPart<AccountsLoad>("accounts", loadAccounts, { accounts: [], error: "" });
  const boosts = useStudioPart<Boost[]>("boosts", loadBoosts, []);
  const [platform, setPlatform] = useState("");
  const [emotion, setEmotion] = useState("");
  const [state, setState] = useState("");
  const [page, setPage] = useState(0);
  const accountId = root.settings.ad_account_id ?? "";

  const posts = publishedPosts(root);
  const boostsOf = (post: PublishedPost) => boosts.filter((boost) => boost.variantId === post.variantId);
  const matches = posts.filter(
    (post) =>
      (platform === "" || post.platforms.includes(platform)) &&
      (emotion === "" || post.variant?.emotion === emotion) &&
      (state === "" || boostStateOf(boostsOf(post)) === state),
  );
  const filter = (set: (value: string) => void) => (value: string) => {
    set(value);
    setPage(0);
  };
  const chooseAccount = async (value: string) => {
    await saveSetting("ad_account_id", value);
    await revalidate();
  };

  return (
    <section className="flex flex-col gap-4">
      <h2 className="text-lg font-semibold">{t("title")}</h2>
      <label className="flex flex-col gap-1 text-sm">
        <span className="text-zinc-300">{t("account")}</span>
        <select value={accountId} onChange={(event) => bestEffort(chooseAccount(event.target.value), "saving the ad account")} className="max-w-md rounded-md border border-white/10 bg-zinc-900 px-2 py-1">
          <option value="">{accounts.accounts.length === 0 ? t("noAccounts") : t("selectAccount")}</option>
          {accounts.accounts.map((account) => (
            <option key={account.accountId} value={account.accountId}>
              {account.funding === "" ? account.name : `${account.name} · ${account.funding}`}
            </option>
          ))}
        </select>
        {accounts.error === "" ? null : <span className="text-xs text-rose-300">{accounts.error ?? t("accountsFailed")}</span>}
      </label>
      {posts.length === 0 ? (
        <p className="text-sm text-zinc-400">{t("empty")}</p>
      ) : (
        <>
          <div className="flex flex-wrap items-center gap-2">
            <FilterSelect label={t("filters.platform")} value={platform} allLabel={t("filters.allPlatforms")} options={["tiktok", "instagram", "facebook"].map((value) => ({ value, label: value }))} onChange={filter(setPlatform)} />
            <FilterSelect label={review("filters.emotion")} value={emotion} allLabel={review("filters.allEmotions")} options={distinctValues(posts.map((post) => post.variant?.emotion ?? "")).map((value) => ({ value, label: value }))} onChange={filter(setEmotion)} />
            <FilterSelect
              label={t("filters.boost")}
              value={state}
              allLabel={t("filters.allBoosts")}
              options={(["active", "paused", "none"] as const).map((value) => ({ value, label: t(`filters.${value}`) }))}
              onChange={filter(setState)}
            />
            <span className="text-xs text-zinc-400">{review("matchCount", { count: matches.length })}</span>
          </div>
          {pageOf(matches, page).shown.map((post) => (
            <PostCard key={post.variantId} post={post} boosts={boostsOf(post)} accountId={accountId} />
          ))}
          <Pager total={matches.length} page={page} onPage={setPage} unit={review("pager.posts")} />
        </>
      )}
    </section>
  );
}
