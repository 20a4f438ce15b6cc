// The browser's answer to an address that leads nowhere.
import { Helmet } from "react-helmet-async";
import { Link } from "react-router";
import { useTranslator } from "../../i18n";
import { talkPath } from "../appPaths";

export function NotFoundPage() {
  const t = useTranslator("notFound");
  return (
    <main className="flex min-h-full items-center justify-center bg-black px-6 text-white">
      <Helmet>
        <title>{t("title")}</title>
        <meta name="robots" content="noindex" />
      </Helmet>
      <div className="flex w-full max-w-md flex-col items-center gap-5 text-center">
        <div className="flex size-12 items-center justify-center rounded-full border border-zinc-800 text-sm text-zinc-400">
          404
        </div>
        <h1 className="text-2xl font-light tracking-tight">{t("heading")}</h1>
        <p className="text-sm leading-relaxed text-zinc-400">{t("description")}</p>
        <div className="flex flex-wrap justify-center gap-3">
          <Link to="/" className="rounded-full bg-white px-5 py-2 text-sm font-medium text-black hover:bg-zinc-200">
            {t("goHome")}
          </Link>
          <Link
            to={talkPath}
            className="rounded-full border border-white/20 px-5 py-2 text-sm font-medium text-white hover:border-white/40"
          >
            {t("talk")}
          </Link>
        </div>
      </div>
    </main>
  );
}
