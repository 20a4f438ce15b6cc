// One approved variant in Publish: a caption, a status and a post button per network, with
// refreshing and unpublishing the posts it already has.
import { useEffect, useState } from "react";
import { useConfirm } from "../../dialog";
import { useTranslator } from "../../i18n";
import { bestEffort, reportDropped } from "../../logging";
import { forgetPost, postStatusUrls, publishTo, unpublish } from "./adStudioApi";
import { captionFor, platforms, previewVideo, type AdVariant, type Platform, type Publication } from "./adStudioRecords";
import { useAdStudio } from "./AdStudioStore";
import { facebookFoldChars, facebookPostLength, isPublicVideoUrl } from "./studioFormat";

function postIdsOf(publication: Publication | undefined): string[] {
  return [...new Set((publication?.postIds ?? []).map((post) => post.ayrshareId).filter((id) => id !== ""))];
}

function FacebookNote({ caption, link }: { caption: string; link: string }) {
  const t = useTranslator("publishPanel");
  if (link === "") return <p className="text-xs text-zinc-500">{t("noLink")}</p>;
  const length = facebookPostLength(caption, link);
  const folded = length > facebookFoldChars;
  return (
    <p className={`text-xs ${folded ? "text-amber-300" : "text-zinc-400"}`} data-testid="facebook-note">
      {`${link} · ${t("appended", { count: length })}${folded ? t("pastFold") : t("fits")}`}
    </p>
  );
}

export function PublishCard({ variant, publication, link }: { variant: AdVariant; publication: Publication | undefined; link: string }) {
  const t = useTranslator("publishPanel");
  const confirm = useConfirm();
  const { revalidate } = useAdStudio();
  const [captions, setCaptions] = useState<Record<Platform, string>>(() => ({
    tiktok: captionFor(variant, "tiktok"),
    instagram: captionFor(variant, "instagram"),
    facebook: captionFor(variant, "facebook"),
  }));
  const [statuses, setStatuses] = useState<Partial<Record<Platform, string>>>({});
  const [urls, setUrls] = useState<Partial<Record<string, string>>>(() =>
    Object.fromEntries((publication?.postIds ?? []).filter((post) => post.postUrl !== "").map((post) => [post.platform, post.postUrl])),
  );
  // Posted in this visit: live at once, before the studio's reload says so too. One mark either way.
  const [posted, setPosted] = useState<Platform[]>([]);
  const live = [...new Set([...(publication?.platforms ?? []), ...posted])];
  const postIds = postIdsOf(publication);

  const refresh = async () => {
    const found = await Promise.all(postIds.map((id) => postStatusUrls(id).catch(reportDropped("PublishCard: postStatusUrls", []))));
    setUrls((current) => ({ ...current, ...Object.fromEntries(found.flat().filter((post) => post.postUrl !== "").map((post) => [post.platform, post.postUrl])) }));
  };

  useEffect(() => {
    if (postIds.length > 0) bestEffort(refresh(), "refreshing the post addresses");
    // Once when the tab opens; "refresh ↻" asks again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const post = async (platform: Platform) => {
    const video = previewVideo(variant);
    if (!isPublicVideoUrl(video)) {
      await confirm.tell(t("localOnly"));
      return;
    }
    const isRepost = live.includes(platform);
    const question = !isRepost ? "confirmPost" : platform === "facebook" ? "confirmRepublish" : "confirmRepublishCantDelete";
    if (!(await confirm.ask(t(question, { platform: t(`platforms.${platform}`) })))) return;
    setStatuses((current) => ({ ...current, [platform]: t("posting") }));
    try {
      if (isRepost) await forgetPost(variant.id, platform);
      const result = await publishTo(variant.id, platform, captions[platform], video);
      if (result.postUrl !== "") setUrls((current) => ({ ...current, [platform]: result.postUrl }));
      if (result.ok) setPosted((current) => [...current, platform]);
      setStatuses((current) => ({ ...current, [platform]: result.ok ? undefined : t("error", { status: result.status }) }));
    } catch (error) {
      setStatuses((current) => ({ ...current, [platform]: error instanceof Error ? error.message : String(error) }));
    }
    await revalidate();
  };

  const remove = async () => {
    if (postIds.length === 0) return;
    if (!(await confirm.ask(t("confirmUnpublish", { name: variant.title || variant.id })))) return;
    const answers = await Promise.all(postIds.map((id) => unpublish(id).catch(reportDropped("PublishCard: unpublish", null))));
    await revalidate();
    if (!answers.some((answer) => answer?.ok === true)) await confirm.tell(t("unpublishFailed"));
  };

  return (
    <article className="flex flex-col gap-3 rounded-xl border border-white/10 bg-white/5 p-4" data-testid="publish-card">
      {confirm.dialog}
      <header className="flex flex-wrap items-center gap-3">
        <h3 className="font-medium">{variant.title || variant.id}</h3>
        <code className="text-xs text-zinc-500">{variant.id}</code>
        {postIds.length > 0 ? (
          <>
            <button type="button" onClick={() => bestEffort(refresh(), "refreshing the post addresses")} className="text-xs text-zinc-400 hover:text-white">
              {t("refresh")}
            </button>
            <button type="button" onClick={() => bestEffort(remove(), "unpublishing a variant")} className="text-xs text-rose-300 hover:text-rose-200">
              {t("unpublish")}
            </button>
          </>
        ) : null}
      </header>
      {platforms.map((platform) => (
        <div key={platform} className="flex flex-col gap-1" data-testid={`publish-${platform}`}>
          <div className="flex flex-wrap items-center gap-2 text-sm">
            <span className="font-medium">{t(`platformLabels.${platform}`)}</span>
            {live.includes(platform) ? <span className="text-xs text-emerald-300">{t("live")}</span> : null}
            {statuses[platform] === undefined ? null : <span className="text-xs text-zinc-400">{statuses[platform]}</span>}
            {urls[platform] === undefined ? null : (
              <a href={urls[platform]} target="_blank" rel="noreferrer" className="text-xs text-sky-300 hover:underline">
                {t("view")}
              </a>
            )}
            <button type="button" onClick={() => bestEffort(post(platform), "posting a variant")} className="ml-auto rounded-full bg-sky-500/20 px-3 py-1 text-xs text-sky-100">
              {live.includes(platform) ? t("republish") : t("postTo", { platform: t(`platforms.${platform}`) })}
            </button>
          </div>
          <textarea
            aria-label={t(`platformLabels.${platform}`)}
            value={captions[platform]}
            onChange={(event) => setCaptions((current) => ({ ...current, [platform]: event.target.value }))}
            rows={2}
            className="rounded-md border border-white/10 bg-zinc-900 px-2 py-1 text-sm"
          />
          {platform === "facebook" ? <FacebookNote caption={captions.facebook} link={link} /> : null}
        </div>
      ))}
    </article>
  );
}
