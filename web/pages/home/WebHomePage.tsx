// The web site's home page, the index of the browser host: the hero, the four pillars, what Quvo does
// and where to get it.
import { useTranslator } from "../../i18n";
import { SiteHead, siteSettings } from "../shared";
import { FeatureColumns } from "./FeatureColumns";
import { HeroSection } from "./HeroSection";
import { HomeDownload } from "./HomeDownload";
import { homeRecords, kHomeDescription } from "./homeRecords";
import { PillarCards } from "./PillarCards";

const records = homeRecords(siteSettings);

export default function WebHomePage() {
  const t = useTranslator("home");
  const features = useTranslator("features");
  const download = useTranslator("download");
  return (
    <main className="bg-black text-white">
      <SiteHead title={t("meta.title")} description={kHomeDescription} path="/" records={records} />
      <HeroSection t={t} />
      <PillarCards t={t} />
      <FeatureColumns t={features} />
      <HomeDownload t={download} />
    </main>
  );
}
