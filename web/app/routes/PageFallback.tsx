// What a page shows while its module loads: a black panel with a turning ring in its centre.
import { Suspense, type ReactNode } from "react";

function LoadingRing() {
  return (
    <div className="fixed inset-0 flex items-center justify-center bg-black">
      <div className="size-6 animate-spin rounded-full border-2 border-white/20 border-t-white/70" />
    </div>
  );
}

export function PageFallback({ children }: { children: ReactNode }) {
  return <Suspense fallback={<LoadingRing />}>{children}</Suspense>;
}
