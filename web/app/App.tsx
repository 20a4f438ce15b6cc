// The rendered tree: the head manager's provider around the router, which reports render crashes.
import { flushSync } from "react-dom";
import { HelmetProvider } from "react-helmet-async";
import { RouterProvider, type DataRouter } from "react-router";
import { reportRenderCrash } from "./ErrorBoundary";

// The router comes from "react-router" itself, with React DOM's synchronous flush handed in, so that the
// whole page shares one copy of the router's contexts.
function flushNow(update: () => unknown): undefined {
  flushSync(update);
}

export function App({ router }: { router: DataRouter }) {
  return (
    <HelmetProvider>
      <RouterProvider router={router} flushSync={flushNow} onError={reportRenderCrash} />
    </HelmetProvider>
  );
}
