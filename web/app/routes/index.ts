// The route table and the pages it holds: the product's pages, and those only the test build adds.
export { appRoutes } from "./appRoutes";
export { pageRoutes } from "./pageRoutes";
export { testPageRoutes } from "./testPageRoutes";
