// The frame of the two dashboards drawn from the statistics: heading, 30-second reload, the loading
// and failure states, and the closing line.
import type { ReactNode } from "react";
import { ReloadTimer } from "../shared";
import { adminStatsPath } from "./adminApi";
import { readStats, type AdminStats } from "./records";
import { AdminHeading, AutoRefreshNote } from "./AdminHeading";
import { ErrorPanel, LoadingRows } from "./LoadPanels";
import { useAdminData } from "./useAdminData";

const kReloadSeconds = 30;

export interface StatsPageProps {
  title: string;
  failed: string;
  children: (stats: AdminStats) => ReactNode;
}

export function StatsPage({ title, failed, children }: StatsPageProps) {
  const stats = useAdminData(adminStatsPath, readStats);
  return (
    <div className="flex flex-col gap-8">
      <ReloadTimer ms={kReloadSeconds * 1000} />
      <AdminHeading title={title} />
      {stats.kind === "loading" ? <LoadingRows /> : stats.kind === "failed" ? <ErrorPanel message={failed} /> : children(stats.value)}
      <AutoRefreshNote seconds={kReloadSeconds} />
    </div>
  );
}
