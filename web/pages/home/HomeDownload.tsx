// The home page's closing section: the invitation to talk, the platform tiles and the browser route.
import { Link } from "react-router";
import type { Translator } from "../../i18n";
import { PlatformTiles } from "../shared";

export function HomeDownload({ t }: { t: Translator }) {
  return (
    <section className="border-t border-white/10 bg-black px-6 py-24">
      <div className="mx-auto flex max-w-5xl flex-col items-center gap-8 text-center">
        <h2 className="text-3xl font-light tracking-tight text-white sm:text-4xl">{t("headline")}</h2>
        <p className="text-base text-zinc-400">{t("line")}</p>
        <PlatformTiles />
        <p className="text-sm text-zinc-400">
          {t.rich("browserLine", {
            link: (chunk) => (
              <Link to="/talk" className="text-white underline underline-offset-4 hover:text-zinc-300">
                {chunk}
              </Link>
            ),
          })}
        </p>
      </div>
    </section>
  );
}
