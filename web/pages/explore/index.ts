// What other folders may use of the Explore page: the route component, for the route table.
export { default } from "./ExplorePage";
