// The menu's country row: the user's own country's civic page (or the plain label), and a chevron that
// unfolds the short list of the others.
import { useState } from "react";
import { Link } from "react-router";
import { useLocale, useTranslator } from "../../i18n";
import { countryName, featuredCountries, flagOf } from "../../civic";

const kItem = "flex items-center justify-end gap-2 text-white/70 transition-colors hover:text-white";

function CountryLabel({ code }: { code: string }) {
  const locale = useLocale();
  return (
    <>
      <span aria-hidden="true">{flagOf(code)}</span>
      <span>{countryName(code, locale)}</span>
    </>
  );
}

export function CountryRow({ region, onClose }: { region: string | null; onClose: () => void }) {
  const t = useTranslator("dropdown");
  const [isListOpen, setListOpen] = useState(false);
  const others = featuredCountries.filter((country) => country.slug.toUpperCase() !== region);
  return (
    <div className="flex flex-col items-end gap-2">
      <div className="flex items-center justify-end gap-2">
        {region ? (
          <Link to={`/c/${region.toLowerCase()}`} onClick={onClose} className={kItem}>
            <CountryLabel code={region} />
          </Link>
        ) : (
          <span className="text-white/70">{t("countries")}</span>
        )}
        <button
          type="button"
          aria-label={t("exploreCountries")}
          aria-expanded={isListOpen}
          onClick={() => setListOpen((open) => !open)}
          className="text-white/50 transition-colors hover:text-white"
        >
          <svg viewBox="0 0 12 12" className={`h-3 w-3 transition-transform ${isListOpen ? "rotate-180" : ""}`} aria-hidden="true">
            <path d="M2 4l4 4 4-4" fill="none" stroke="currentColor" strokeWidth="1.5" />
          </svg>
        </button>
      </div>
      {isListOpen ? (
        <ul className="flex flex-col items-end gap-1.5" data-testid="featured-countries">
          {others.map((country) => (
            <li key={country.slug}>
              <Link to={`/c/${country.slug}`} onClick={onClose} className={kItem}>
                <CountryLabel code={country.slug} />
              </Link>
            </li>
          ))}
        </ul>
      ) : null}
    </div>
  );
}
