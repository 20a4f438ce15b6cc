// The download page: the desktop apps and phone stores, and the browser as the way without installing.
import { Link } from "react-router";
import { useTranslator } from "../../i18n";
import { PlatformTiles, SiteHead, SitePage } from "../shared";

export default function DownloadPage() {
  const t = useTranslator("downloadPage");
  return (
    <SitePage>
      <SiteHead title={t("title")} description={t("description")} path="/download" />
      <header className="flex flex-col items-center gap-4 pt-8 text-center">
        <h1 className="text-4xl font-light tracking-tight sm:text-5xl">{t("headline")}</h1>
        <p className="text-base text-zinc-400">{t("line")}</p>
      </header>
      <PlatformTiles />
      <p className="flex flex-wrap items-center justify-center gap-3 text-center text-sm text-zinc-400">
        <span>{t("closing")}</span>
        <Link to="/talk" className="rounded-full border border-white/20 px-4 py-1.5 text-white hover:border-white/40">
          {t("openInBrowser")}
        </Link>
      </p>
    </SitePage>
  );
}
