// "/admin/ads": the studio inside the administration frame. The product logo pulses while the studio
// data loads; then the job banner, the tab bar and the open tab.
import { NavLink, Outlet } from "react-router";
import { useTranslator } from "../../i18n";
import { AdStudioStoreProvider, useAdStudio } from "./AdStudioStore";
import { JobBanner } from "./JobBanner";

function StudioTabs() {
  const t = useTranslator("briefPanel");
  const { root } = useAdStudio();
  const approved = Object.values(root.approvals).filter((decision) => decision === "approved").length;
  const tabs = [
    { to: "/admin/ads", label: t("tabs.brief"), end: true },
    { to: "/admin/ads/review", label: `${t("tabs.review")} ${root.variants.length}` },
    { to: "/admin/ads/publish", label: approved > 0 ? `${t("tabs.publish")} ${approved}` : t("tabs.publish") },
    { to: "/admin/ads/ads", label: t("tabs.ads") },
    { to: "/admin/ads/rankings", label: t("tabs.rankings") },
    { to: "/admin/ads/meta", label: t("tabs.meta") },
  ];
  return (
    <nav aria-label={t("tabs.label")} className="flex gap-1 overflow-x-auto">
      {tabs.map((tab) => (
        <NavLink
          key={tab.to}
          to={tab.to}
          end={tab.end}
          className={({ isActive }) =>
            `whitespace-nowrap rounded-full px-3 py-1 text-sm ${isActive ? "bg-white text-black" : "text-zinc-400 hover:text-zinc-200"}`
          }
        >
          {tab.label}
        </NavLink>
      ))}
    </nav>
  );
}

function StudioBody() {
  const t = useTranslator("briefPanel");
  const { hasLoaded } = useAdStudio();
  if (!hasLoaded) {
    return (
      <div className="flex min-h-[40vh] items-center justify-center" role="status" aria-label={t("loading")}>
        <img src="/quvo-logo.svg" alt="" className="h-16 w-16 animate-pulse" />
      </div>
    );
  }
  return (
    <div className="flex flex-col gap-4">
      <JobBanner />
      <StudioTabs />
      <Outlet />
    </div>
  );
}

export default function AdStudioFrame() {
  return (
    <AdStudioStoreProvider>
      <StudioBody />
    </AdStudioStoreProvider>
  );
}
