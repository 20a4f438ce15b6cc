// The country dashboard at "/c/<code>": the country's economy, the missions to join there and what
// its citizens reported, read from the maker's servers and kept nowhere on the device.
import { Helmet } from "react-helmet-async";
import { Link, useParams } from "react-router";
import { useLocale, useTranslator } from "../../i18n";
import { kSharingImage, LoadFailure, PageColumn, siteSettings } from "../shared";
import { dashboardCountry } from "./dashboardCountry";
import { EconomySection } from "./EconomySection";
import { FeedbackSection } from "./FeedbackSection";
import { GovernmentContact } from "./GovernmentContact";
import { MissionsSection } from "./MissionsSection";
import { useCountryDashboard } from "./useCountryDashboard";

function CountryNotFound() {
  const t = useTranslator("countryDashboard");
  return (
    <PageColumn>
      <Helmet>
        <title>{t("notFoundDocTitle")}</title>
      </Helmet>
      <div className="flex flex-col items-center gap-3 py-16 text-center">
        <h1 className="text-3xl font-light">{t("notFoundTitle")}</h1>
        <p className="text-sm text-zinc-400">{t("notFoundText")}</p>
        <Link to="/" className="mt-2 rounded-full bg-white px-5 py-2 text-sm font-medium text-black hover:bg-zinc-200">
          {t("backHome")}
        </Link>
      </div>
    </PageColumn>
  );
}

export default function CountryDashboardPage() {
  const t = useTranslator("countryDashboard");
  const locale = useLocale();
  const country = dashboardCountry(useParams().country, locale);
  const { data, replaceMission, isAnyFailed, isStatsIn, retry } = useCountryDashboard(country?.alpha3 ?? null);
  if (country === null) return <CountryNotFound />;
  const { name } = country;
  const description = t("metaDescription", { name });
  return (
    <PageColumn>
      <Helmet>
        <title>{t("docTitle", { name })}</title>
        <meta name="description" content={description} />
        <meta property="og:title" content={t("ogTitle", { name })} />
        <meta property="og:description" content={description} />
        <meta property="og:image" content={kSharingImage} />
        {/* Else a card preview would read the site's generic ones from the page shell. */}
        <meta name="twitter:title" content={t("ogTitle", { name })} />
        <meta name="twitter:description" content={description} />
      </Helmet>
      <header className="flex items-center gap-4">
        <span aria-hidden="true" className="text-5xl leading-none">
          {country.flag}
        </span>
        <div className="flex flex-col gap-1">
          <h1 className="text-3xl font-light tracking-tight">{name}</h1>
          <p className="text-sm text-zinc-400">{t("heading")}</p>
        </div>
      </header>
      {isAnyFailed ? <LoadFailure message={t("loadFailed", { name })} onRetry={retry} /> : null}
      <EconomySection indicators={data.indicators} name={name} intelSite={siteSettings.intelSiteUrl} />
      {/* Keyed by country: open cards, joins and messages belong to the country they were made in. */}
      <MissionsSection
        key={country.alpha3}
        name={name}
        alpha3={country.alpha3}
        programmes={data.programmes}
        community={data.community}
        joinedIds={data.joinedIds}
        onMissionChanged={replaceMission}
      />
      {/* Until its counts are in (or when they could not be had) there is no "no feedback yet" to say. */}
      {isStatsIn ? <FeedbackSection stats={data.stats} name={name} /> : null}
      <GovernmentContact address={siteSettings.governmentContactEmail} />
    </PageColumn>
  );
}
